/*
 * Lights a chain of stairs in order and reports where both stars stand. Stairs read their
 * neighbours' myState, so light climbs only past a FULL stair, and a full top stair switches on
 * the tower symbol. Once the third circle is unlocked, the stairs fill without the stars. The
 * floor marks read the same states to place their limit.
 */
#include "chapters/late/snow/stairs/Stairs.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/stairs/Symbols.h"
#include "core/audio/NewSoundManager.h"

namespace lirrow {

using namespace snow;
using enum NewSnowStair::STATE;

namespace {

bool bothStarsAt(const Object& mark) {
    return Utility::WithinRect(starA(), mark, 32, 60) && Utility::WithinRect(starB(), mark, 32, 60);
}

}  // namespace

void NewSnowStair::onStart() {
    if (prevStair) preStairScript = prevStair->get<NewSnowStair>();
    if (nextStair) nextStairScript = nextStair->get<NewSnowStair>();
    object().get<SpriteRenderer>().color.a = 1;
    lightRdr = object().child("NewSnowFloorLightCover").get<SpriteRenderer>();
}

// One star is enough. For a stair at z 100 it must be above 95, or above 90 if no stair comes
// before it; a star far overhead still counts.
bool NewSnowStair::charWithinMyRect() const {
    const float reach = chargeRangeZ + (prevStair ? 0 : firstStairReach);
    const auto stands = [&](const Object& star) {
        return std::abs(star.x() - object().x()) < chargeRangeX && object().z() - star.z() < reach;
    };
    return stands(starA()) || stands(starB());
}

void NewSnowStair::onFrame() { SnowCircles::Circle3Unlocked ? LightByItself() : FollowTheStars(); }

void NewSnowStair::FollowTheStars() {
    const bool occupied = charWithinMyRect();
    float& light = lightRdr->color.a;
    switch (myState) {
        case DARK:
            if (!preStairScript) Pulse();
            if (occupied && (!preStairScript || preStairScript->myState == FULL)) myState = TO_FULL;
            break;
        case TO_FULL:
            if (!occupied) {
                myState = TO_DARK;
            } else if (light < 1) {
                light += alphaSp * Time::delta();
            } else {
                // Stairs count from 1, while the sound call is given a number that starts at 0.
                NewSoundManager::instance().PlaySnowStairSounds(myStairNumber - 1);
                BecomeFull();
            }
            break;
        case FULL:
            // A full stair waits for the next one to be DARK, so the chain goes out from the top
            // down. The top stair has no next one and stays FULL.
            if (!occupied && nextStairScript && nextStairScript->myState == DARK) myState = TO_DARK;
            break;
        case TO_DARK:
            if (occupied) {
                myState = TO_FULL;
            } else if (light > 0) {
                light -= alphaSp * Time::delta();
            } else {
                myState = DARK;
            }
            break;
    }
}

void NewSnowStair::LightByItself() {
    if (myState == FULL) return;
    myState = TO_FULL;
    riseTo(lightRdr->color.a, 1, alphaSp);
    if (lightRdr->color.a >= 1) BecomeFull();
}

// shineDone holds the direction between the two ends; without it the light would turn back as soon
// as it left 1.
void NewSnowStair::Pulse() {
    float& light = lightRdr->color.a;
    if (light >= 1) shineDone = true;
    if (light <= 0) shineDone = false;
    fade(light, !shineDone, 1);
}

void NewSnowStair::BecomeFull() {
    myState = FULL;
    if (!nextStair) myTowerSymbol->get<SnowLevelActiveSymbol>().activated = true;
}

void SnowFloorMark::onFrame() {
    // With no dark stair left this stays infinite, and NearFloor then depends on x alone. Stairs
    // that are still fading do not count as dark.
    lowestInactivatedStairZpos = infinity;
    for (const auto& stair : stairScripts) {
        if (stair->myState != DARK) continue;
        lowestInactivatedStairZpos = std::min(lowestInactivatedStairZpos, stair->object().z());
    }
}

bool SnowFloorMark::NearFloor() const {
    const auto spared = [&](const Object& star) {
        return std::abs(star.x() - object().x()) < WIDTH &&
               star.z() < lowestInactivatedStairZpos + inactivatedStairZoffSet;
    };
    return spared(starA()) && spared(starB());
}

void LastSnowFloorMark1::onFrame() { NearFloor1 = bothStarsAt(object()); }

void LastSnowFloorMark2::onFrame() { NearFloor2 = bothStarsAt(object()); }

}  // namespace lirrow
