/*
 * Builds the scene the snow tests share: the stage and ground state, the named marks, a sound
 * bank, a pool manager, two bare stars and a camera. Other fixtures derive from it and add the
 * parts they examine. GoogleTest makes a new fixture for each test, so the static stage values are
 * written again every time.
 */
#pragma once

#include "core/pair/CharacterManager.h"
#include "core/pool/PoolManager.h"
#include "scenes/snow/Snow.h"
#include "scenes/sound/SoundScenes.h"
#include "support/EngineTest.h"

namespace lirrow {

/// Chapter V with its marks, and two stars that nothing moves but the test and the snow.
class SnowTest : public EngineTest {
protected:
    // The stars and the camera are members with initialisers, so they exist before the marks are
    // placed.
    SnowTest() {
        CharacterManager::gameStage = CharacterManager::STAGE::V;
        CharacterManager::reachGround = true;
        CharacterManager::upDist = 10;
        for (const auto& [name, z] : marks) place(name, snow::beside(0, z));
        addSoundBank(root());
        add<PoolManager>();
    }

    /// Star B stands just right of star A, and the camera over them.
    void putPair(Vec3 at) {
        // For a point (0, 0, 2000), star B lands at (1, 0, 2000) and the camera at (0, 50, 2000).
        a.setPosition(at);
        b.setPosition(at + xAxis);
        camera.setPosition(at + yAxis * 50);
    }

    Object& a = place("Char1", snow::beside(0, 8500));
    Object& b = place("Char2", snow::beside(1, 8500));
    Object& camera = addCamera(root(), snow::beside(0, 8500, -50));

private:
    // Some heights appear under two names, such as stormStart and snowFalling.
    static constexpr std::pair<const char*, float> marks[] = {
        {"CheckPoint_2", world::checkPoint2},
        {"StormStartMark", world::stormStart},
        {"SnowPillarCenterMark", world::stormStart},
        {"Circle1Mark", world::circle1},
        {"Circle2Mark", world::circle2},
        {"Circle3Mark", world::circle3},
        {"Circle3FallingMark", world::snowFalling},
        {"SnowCircleFallingMark", world::snowFalling},
        {"StormEndMark", world::stormEnd},
        {"SnowPillarTop", world::snowPillarTop},
        {"CheckPoint_3", world::checkPoint3},
        {"Lv4ToLv5Mark", world::stageVI},
        {"Lv2SoundStartMark", 0},
        {"Lv2SoundMark1", 0},
        {"Lv2SoundMark2", 0},
        {"Lv2SoundMark3", 0},
    };
};

}  // namespace lirrow
