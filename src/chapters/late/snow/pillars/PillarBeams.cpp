/*
 * Lights the lines and beams between the pillars, and makes the smaller lights and trails around
 * them. EndPillarLineBeamState holds the brightness and moves it a little each frame towards what
 * `myState` asks for. Other components only set that state, as FirstBeamBackgrounOpen and
 * lv6FirstLineLitUp do here. SnowLevelLightShooter and DeadTrailGenerator work on their own,
 * copying templates by timer or by frame.
 */
#include "chapters/late/snow/pillars/PillarBeams.h"

#include "chapters/late/snow/Idioms.h"
#include "core/effects/ShootingLight.h"
#include "core/shared_state/FrontEnd.h"
#include "core/shared_state/SnowWind.h"

namespace lirrow {

using namespace snow;
using Utility::Approach;

void EndPillarLineBeamState::onCreate() {
    lineRdr = object().get<SpriteRenderer>();
    // The scene's rate has to be read before the first onFrame, which overwrites it with a share
    // that starts from zero.
    FULL_EMISSION_RATE = energyPar->rate;
    lightShooterSript = object().findInChildren<ShootingLight>();
}

void EndPillarLineBeamState::onFrame() {
    if (myState != STATE::NONE) Shine();
    SetAlpha();
    energyPar->rate = emissionRateRatio * FULL_EMISSION_RATE;
}

void EndPillarLineBeamState::Shine() {
    if (lightShooterSript) lightShooterSript->active = true;
    const bool dark = myState == STATE::DARK;
    if (dark && hasBurst) {
        Approach(lineAlpha, DARK_LINE_ALPHA, ALPHA_DE);
        Approach(beamAlpha, DARK_BEAM_ALPHA, ALPHA_DE);
    } else {
        Approach(lineAlpha, FULL_LINE_ALPHA, ALPHA_AC);
        Approach(beamAlpha, FULL_BEAM_ALPHA, ALPHA_AC);
        // Both values must reach full before dimming begins, since the beams' lower peak of 180 is
        // reached before the line's 200. A line that was already `FULL` passes this test at once
        // and dims without a new rise.
        if (dark) hasBurst = lineAlpha == FULL_LINE_ALPHA && beamAlpha == FULL_BEAM_ALPHA;
    }
    // Particles head for their dark share even during the flash: a scene rate of 40 settles at 12.
    Approach(emissionRateRatio, dark ? DARK_EMISSSION_RATE_RATIO : 1, ALPHA_AC);
}

void EndPillarLineBeamState::SetAlpha() {
    lineRdr->color.a = lineAlpha;
    for (const auto& beam : beamRdrs) beam->color.a = beamAlpha;
}

void FirstBeamBackgrounOpen::onFrame() {
    if (done || !inStage(STAGE::V)) return;
    object().get<EndPillarLineBeamState>().myState = EndPillarLineBeamState::STATE::DARK;
    done = true;
}

void lv6FirstLineLitUp::onFrame() {
    const bool continued = ChapterStart::_TestLevel == ChapterStart::TESTINGLEVEL::VI;
    // The delay is consulted only after the third circle is unlocked, so its 25 seconds do not run
    // during the climb.
    if (!continued && !(SnowCircles::Circle3Unlocked && hasRunOut(delay))) return;

    auto& line = object().get<EndPillarLineBeamState>();
    line.myState = EndPillarLineBeamState::STATE::DARK;
    if (continued) {
        // Marking the flash as done sends Shine straight to its dim branch; otherwise the line
        // would first rise to full.
        line.hasBurst = true;
        line.lineAlpha = EndPillarLineBeamState::DARK_LINE_ALPHA;
    }
    setEnabled(false);
}

void SnowLevelLightShooter::onFrame() {
    if (!inStage(STAGE::V)) return;
    timer -= Time::delta();
    if (timer > 0) return;
    // The timer restarts from the full two seconds, so one long frame sends up one light, not
    // several.
    timer = time;
    lightPrefab.copy(object().position(), {}, object());
}

Routine DeadTrailGenerator::TrailGenerator() {
    constexpr float spacing = 0.5f;
    const int maxAmount = Random::looks.whole(100, 150);
    const float phi = Random::looks.between(0, 8);
    const float w = Random::looks.between(0.05f, 0.1f);
    const float a = Random::looks.between(0.1f, 0.2f);
    Vec3 head = object().position();
    for (int i = 0; i < maxAmount; ++i) {
        head.z -= spacing;
        head.x += a * std::sin(head.z * w + phi);
        Object& piece = trialPrefab.copy(head, trialPrefab.rotation(), object());
        // The cast keeps the division from being a whole-number one, which would leave each piece
        // at full size. Of 100 pieces, the first has scale 1 and the last 0.01.
        piece.setLocalScale(trialPrefab.scale() * (1 - static_cast<float>(i) / maxAmount));
        co_await nextFrame();
    }
}

}  // namespace lirrow
