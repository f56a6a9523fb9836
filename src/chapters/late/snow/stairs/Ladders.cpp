/*
 * Pushes both stars up the snow ladders and stairs. Bars that hold the pair refill one static
 * timer through Boost, and the manager turns that timer into a lift speed that ramps up and down,
 * so several bars share a single push instead of adding theirs together.
 */
#include "chapters/late/snow/stairs/Ladders.h"

#include "chapters/late/snow/Idioms.h"
#include "core/audio/AudioContainer.h"
#include "engine/render/Screen.h"

namespace lirrow {

using namespace snow;

void BoostLadderManager::onFrame() {
    const bool boosting = !hasRunOut(boostTimer);
    Utility::Approach(boostSp, boosting ? BOOST_SP_MAX : 0, boosting ? BOOST_AC : BOOST_DE);
    liftPair(boostSp);
}

void BoostLadderSingleBar::onCreate() { myAudioCon = getObject("BoostLadderAudioContainer").get<AudioContainer>(); }

void BoostLadderSingleBar::OnObjectReuse() {
    bottomZ = object().z() - height / 2;
    topZ = object().z() + height / 2;
    leftX = object().x() - width / 2;
    rightX = object().x() + width / 2;
    lightAlpha = LIGHT_ALPHA_MIN;
}

bool BoostLadderSingleBar::WithinRange(const Object& t) const {
    return strictlyBetween(bottomZ, t.z(), topZ) && strictlyBetween(leftX, t.x(), rightX);
}

void BoostLadderSingleBar::onFrame() {
    if (WithinRange(starA()) && WithinRange(starB())) {
        BoostLadderManager::Boost();
        // The timer is refilled in every frame the pair spends inside, so the chime sounds on
        // entry and not again until the light has run out.
        if (lightUpTimer <= 0) myAudioCon->PlayInOrder();
        lightUpTimer = LIGHT_UP_TIME;
    }
    const bool lit = !hasRunOut(lightUpTimer);
    Utility::Approach(lightAlpha, lit ? 1 : LIGHT_ALPHA_MIN, 1);
    Utility::Approach(frostAlpha, lit ? 0 : 1, 1);
    for (const auto& sprite : lightSprites) sprite->color.a = lightAlpha;
    for (const auto& sprite : frostSprites) sprite->color.a = frostAlpha;
}

void BoostLadderSingleBar::onDrawOutlines() { Outlines::box(object().position(), {width, height}, {0.8, 0.8, 1, 0.3}); }

void IceLadderManager::onFrame() {
    const float ahead = object().z() - Utility::CamTr()->z();
    // Nearer than this the old answer stands: with a z scale of 200, it changes only while the
    // camera is more than 160 away.
    if (std::abs(ahead) > object().localScale().z / 2 + offCameraZOffSet) isInFront = ahead > 0;
}

void boostStair::onFrame() {
    if (!isWithin(starB(), object(), 10) || !isWithin(starA(), starB(), 15)) return;
    CharacterManager::BoostInitailize(0);
    CharacterManager::BoostInitailize(1);
}

}  // namespace lirrow
