/*
 * Moves the credits toward the camera while they climb with a share of star A's current speed,
 * which keeps them passing the pair at a steady rate. Texts and pictures are first strung out into
 * the depth and then move by the same step, so their spacing lasts. The trail particles are driven
 * separately, and just at the credits' chapter start.
 */
#include "chapters/late/credits/CreditFlight.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/FrontEnd.h"
#include "engine/render/LineRenderer.h"

namespace lirrow {
namespace {

Vec3 diveStep(float towardCamera, float shareOfClimb) {
    return Vec3{0, towardCamera, CharacterManager::upSpeed[0] * shareOfClimb} * Time::delta();
}

/// `first` is the place of element 1, which may be left out.
void lineUp(const std::vector<Ref<Object>>& elements, std::size_t from, Vec3 first) {
    constexpr Vec3 spacing{0, -40, 100};
    // Element 2 of the texts, one spacing past the first place, lands at (55, -70, 180).
    for (std::size_t k = from; k < elements.size(); ++k) elements[k]->setPosition(first + spacing * (k - 1.f));
}

}  // namespace

void CreditBackgroundFollow::onFrame() { object().move(diveStep(6.375f, 0.25f)); }

void CreditDive::onStart() {
    CreditTexts = getObject("CreditTexts").family();
    CreditPics = getObject("CreditPics").family();
    lineUp(CreditTexts, 2, {55, -30, 80});
    lineUp(CreditPics, 1, {10, -50, 130});
}

void CreditDive::onFrame() {
    for (const auto* elements : {&CreditTexts, &CreditPics}) {
        // Skips the holder at the front of the list.
        for (const auto element : std::span(*elements).subspan(1)) element->move(diveStep(DiveSpeed, 0.5f));
    }
}

void CreditParticle::onStart() {
    for (const auto star : {Utility::GetATr(), Utility::GetBTr()}) {
        trailPars.emplace_back(star->get<ParticleSystem>());
        trailPars.emplace_back(star->child("ShortTrail").get<ParticleSystem>());
    }
}

void CreditParticle::onFrame() {
    if (ChapterStart::_TestLevel != ChapterStart::TESTINGLEVEL::Credit) return;
    for (const auto trail : trailPars) SetGameParticle(*trail);
    for (const auto star : {Utility::GetATr(), Utility::GetBTr()}) star->get<TrailRenderer>().setEnabled(false);
}

void CreditParticle::SetGameParticle(ParticleSystem& TargetSystem) {
    // Repeated in every frame, so that particles emitted since the last one are turned as well.
    for (Particle& particle : TargetSystem.particles()) particle.velocity = yAxis * GameParticleSpeed;
}

}  // namespace lirrow
