/*
 * Puts together eight short levels, each under the root it is given. Every builder starts with
 * addGame, which makes the two stars, the camera and the controller; that has to come first,
 * because later pieces look the stars up through Utility::GetATr, Utility::GetBTr or findStars. A
 * land, hints, things to meet and music follow, and in all but the lesson a finish. The local
 * helpers do the wiring for pieces that need more than one call.
 */
#include "core/scenery/Followers.h"
#include "core/scenery/Turning.h"
#include "legacy/controllers/KeyboardControllers.h"
#include "legacy/prototypes/Pieces.h"
#include "legacy/texts/Tutorials.h"
#include "scenes/early/EarlyScenes.h"
#include "scenes/early/Lands.h"
#include "scenes/early/Pieces.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow::early {
namespace {

void addCollectables(Object& root, float top, Color color) {
    for (const Vec3 at : windingWay({45, top}, 32, 18)) addCollectable(root, at, color);
}

// Returns the hints so that a level can set more on them, as buildLesson does with Black.
template <std::derived_from<Tutorial_NoFly> Kind>
Kind& addHints(Object& root) {
    auto& hints = root.addChild("Hints").add<Kind>();
    hints.TutoFont = lettering;
    return hints;
}

// The finish stands at 1120 wherever the level's own pieces end: at 700 in buildRooftops, at 520
// in buildEdgeOfNight. That leaves a stretch above them without clouds or collectables.
void addCreditsAndFinish(Object& root) {
    root.addChild("Credits").add<Credits>().starFont = lettering;
    addFinish(root, 1120);
}

void addMusic(Object& root, Clip clip) { addLoop(root.addChild("Music"), clip, 0.8f); }

void addShyClouds(Object& root, Range heights) {
    // The places from strewn are spread over the distance at which SimpleWrapUp repeats things, so
    // the two belong together.
    for (const Vec3 at : strewn(heights, 100)) {
        Object& cloud = addCloud(root, "Cloud_shy", at, {{28, 10}, "common/cloud_3", rgb(0xffd8c0, 0.45f)});
        cloud.add<SimpleWrapUp>();
        auto& erased = cloud.add<EraseCloud>();
        erased.myPlayer1 = Utility::GetATr();
        erased.myPlayer2 = Utility::GetBTr();
    }
}

void addMeteor(Object& root, Vec3 at, int look) {
    constexpr Color coldFire = rgb(0x58c8f0);
    // The parts below are sized for this scale of 0.2: the glow of 24 comes out 4.8 wide, and the
    // rock of 6 only 1.2.
    Object& meteor = root.addChild("Meteor", at).setLocalScale(0.2f);
    auto& tail = attachSparks(meteor, coldFire.withAlpha(0.3f));
    tail.rate = 60;
    tail.startLifetime = 1.3f;
    tail.startSize = {6, 8};
    tail.sizeOverLife = {{0, 1}, {1, 0.1f}};
    // The rock hangs on the centre, not on the meteor, so a change to the centre's place or size
    // carries over to it.
    Object& centre = addGlow(meteor, "Centre", 24, coldFire.withAlpha(0.7f)).object();
    centre.add<MeteorCenter>();
    addSprite(centre, "Rock", format("meteors/rock_{}", look), {.width = 6, .order = 1}).object().add<Spinning>();
    auto& falling = meteor.add<MeteorScript>();
    falling.myplayer1 = Utility::GetATr();
    falling.myplayer2 = Utility::GetBTr();
}

/// A shaft of light that the pair picks up on its way, and loses in the fall.
void addColumn(Object& root) {
    auto& shaft = addSprite(
        root, "Column", "common/glow",
        {.at = {0, -8, 470}, .width = 34, .height = 240, .color = rgb(0x9a7cff, 0.4f), .blend = Blend::Additive});
    shaft.object().add<BackgroundTurnDark>();
    auto& column = shaft.object().add<Coloumn>();
    column.char1 = Utility::GetATr();
    column.char2 = Utility::GetBTr();
}

}  // namespace

void buildFirstFlight(Object& root) {
    constexpr float top = 520;
    addGame<CharControl>(root, moonlit).object().add<MouseControl>();
    // Added by hand, since addGame makes reflections only for a MirroredController. The returned
    // pair can be dropped: each image follows its star by itself.
    addReflections(root, moonlit);
    addLakeside(root, top);
    addHints<Tutorial_NoFly>(root);
    addCollectables(root, top, amber);
    addMusic(root, "music/night_piano");
    addFinish(root, top);
}

void buildRooftops(Object& root) {
    addGame<CharControl_upanddown>(root, golden);
    addDuskCity(root, 1400);
    addHints<Tutorial_NoFly>(root);
    addShyClouds(root, {50, 700});
    addCollectables(root, 700, frost);
    addMusic(root, "music/early_fly_1");
    addCreditsAndFinish(root);
}

void buildDimLights(Object& root) {
    constexpr float top = 600;
    addGame<CharControl_upanddown2_lightdown>(root, golden);
    // The land runs 300 past the finish, so that it does not end in view as the pair arrives
    // there.
    addSnowPeaks(root, top + 300);
    addHints<Tutorial_NoFly>(root);
    for (const Vec3 at : strewn({45, top}, 100)) addSnowyCloud(root, at, {44, 14});
    // Dark clouds begin at 160, snowy ones already at 45, so the first stretch has only the snowy
    // kind.
    for (const Vec3 at : strewn({160, top}, 150)) addDarkCloud(root, at).object().add<SimpleWrapUp>();
    addEdges(root);
    addMusic(root, "music/early_fly_2");
    addFinish(root, top);
}

void buildMeteorNight(Object& root) {
    constexpr float nebula = 560, top = 900;
    addGame<CharControl_Nov22Copy>(root, moonlit);
    addRuinedSky(root, top + 400);
    addHints<Tutorial>(root);
    // The number picks the picture and the place. The first meteor starts at {-43, -4, 54}, the
    // sixth at {42, -24, 124}: from left to right, each one higher and further behind the play
    // plane.
    for (int look = 1; look <= 6; ++look) addMeteor(root, {look * 17 - 60, -4 * look, 40 + look * 14}, look);
    addColumn(root);
    addNebula(root, nebula);
    addEdges(root);
    addPrototypeMusic(root);
    addFinish(root, top);
}

void buildSlowDance(Object& root) {
    constexpr float top = 900;
    // It sits on the controller's object, where HouseRules sets the time scale back to 1 when the
    // scene goes.
    addGame<NewControl>(root, golden).object().add<CloseSlowTime>();
    addDawnClouds(root, top + 400);
    addHints<Tutorial>(root);
    addCollectables(root, top, frost);
    addMusic(root, "music/music_box");
    addFinish(root, top);
}

/// Each star is held in a dark cloud, and goes with star B once that has burst the cloud.
void buildCaughtStars(Object& root) {
    constexpr float top = 640;
    addGame<CharControlEnergy>(root, golden);
    addDuskCity(root, top);
    addHints<Tutorial>(root);
    for (const Vec3 at : windingWay({60, top - 60}, 75, 30)) {
        // The star is 3 higher than its cloud and 0.1 nearer the camera, which looks on from y =
        // 120.
        auto& star = addWaitingStar<ActiveFallenStar>(root, at + Vec3{0, 0.1, 3}, frost);
        star.activedarkcloud = addDarkCloud(root, at).object();
    }
    addPrototypeMusic(root);
    addPrototypeWeather(root);
    addFinish(root, top);
}

void buildLesson(Object& root) {
    addGame<CharControl_tutorial>(root, moonlit);
    addDawnClouds(root, 1800);
    addHints<Tutorial>(root).Black = blackPicture();
    addCollectables(root, 1550, amber);
    addMusic(root, "music/music_box");
}

void buildEdgeOfNight(Object& root) {
    addGame<ControlTest>(root, moonlit).isWindowsPad = true;
    addLakeside(root, 1400);
    addHints<Tutorial>(root);
    addCollectables(root, 200, amber);
    for (const Vec3 at : strewn({220, 520}, 100)) addDarkCloud(root, at);
    addEdges(root);
    addPrototypeMusic(root);
    addPrototypeWeather(root);
    addCreditsAndFinish(root);
}

}  // namespace lirrow::early
