#pragma once

/// The map of the journey: every height (z) and wall (x) that a scene places something by.
namespace lirrow::world {

inline constexpr float centreX = 15;

// The lake and chapter I
inline constexpr float lakeLeft = -329, lakeRight = 373;
inline constexpr float stageII = 540, gateLights = 560;

// Chapter II
inline constexpr float mistStart = 600;
inline constexpr float lv2SoundMarks[] = {1000, 1200, 1500, 1800};
inline constexpr float topLight = 1950, lv2ToLv3 = 2000, stageIII = 2050, checkPoint1 = 2100;

// Chapter III and the lift up the world tree
inline constexpr float cityLeft = -160, cityRight = 190;
inline constexpr float districts[] = {2125, 2205, 2320, 2385, 2470}, diveStep = 100;
inline constexpr float stormGate = 2700, stageIV = 3500;

// Chapter IV
inline constexpr float skyLeft = -160, skyRight = 190;  ///< star B keeps between these up to the meteors
inline constexpr float speedingLights = 3700, speedingHoops = 6400;
inline constexpr float lv5Loading = 7600, lv3ToLv4 = 7800, stageV = 7950, checkPoint2 = 8000;

// Chapter V and the quiet snow
inline constexpr float stormStart = 8300;
inline constexpr float circle1 = 9360, circle2 = 9660, circle3 = 9990, snowFalling = 10030;
inline constexpr float stormEnd = 10300, snowStation = 10450, snowPillarTop = 10500;
inline constexpr float checkPoint3 = 11800, stageVI = 11850;

// Chapter VI
inline constexpr float asteroids = 12800, denseFieldsEnd = 13400;
inline constexpr float burningMarks[] = {13600, 14300, 15000};
inline constexpr float breakingPoint = 14200, death = 15600;

// The ending
inline constexpr float endingStart = 16100, endToFade = 18300, endTowerTop = 18700;
inline constexpr float endStation = 17330, endTowerBottom = 17650, endTowerDepth = 200;

}  // namespace lirrow::world
