/*
 * Assembles two upward flights of the pair against a night sky: a staged climb past two towers and
 * a shattering nova, and a shorter flight through lines of credits. Both begin with
 * addNightFlight, which sets up the pair, the sky, the sound and the camera. In the climb, later
 * events are tied to heights: addCue places an object that carries an action, and the constants
 * fix where the actions lie. The actions work on shared static state, such as
 * CharacterManager::checkPointZPos and DeathDissolveParticle::play, or on references captured
 * while the scene is built.
 */
#include "scenes/ending/EarlierEndings.h"

#include "chapters/late/credits/CreditFlight.h"
#include "chapters/late/credits/CreditWays.h"
#include "chapters/late/ending/EndTower.h"
#include "chapters/late/meteors/Asteroids.h"
#include "chapters/late/meteors/DeathExplosion.h"
#include "chapters/late/snow/Cues.h"
#include "core/audio/ListenerManager.h"
#include "core/camera/CameraManager.h"
#include "engine/render/TextRenderer.h"
#include "scenes/ending/Ending.h"
#include "scenes/main/Game.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/meteors/Meteors.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow {
namespace {

using namespace ending;
using meteors::addBurst;

constexpr float centreX = world::centreX;
/// The components fix the towers' heights.
constexpr float setOut = 1550, firstTop = 2000, nova = 2200, secondFoot = 2950, secondTop = 3045, finish = 4600;

void addCue(Object& root, float z, std::function<void()> act) {
    root.addChild("Cue", {0, 0, z}).add<HeightCue>().action = std::move(act);
}

void liftTo(float z) { CharacterManager::checkPointZPos = z; }

/// The pair in full flight, in its golden colours, under a night sky.
void addNightFlight(Object& root, float z) {
    // The two boundary marks are looked up by path right after this call, so they have to exist by
    // then. They end up 25 to either side of the centre, which makes a lane 50 wide.
    Object& controller = addPairGame(root, {{centreX - 3, 0, z}, {centreX, 0, z}});
    root.child("Marks/Lv3_LeftBoundary").setX(centreX - 25);
    root.child("Marks/Lv3_RightBoundary").setX(centreX + 25);
    addSaveData(root);
    addSoundBank(root);
    controller.add<ListenerManager>();
    addLoop(controller, "music/ending_song");
    // The cue lies 10 below the height at which the pair is placed, so no climbing is needed to
    // reach it. The stage and the ground flag are set before the calls that apply colours and set
    // up the camera.
    addCue(root, z - 10, [] {
        CharacterManager::gameStage = CharacterManager::STAGE::III;
        CharacterManager::reachGround = true;
        for (const auto reflection : {CharacterManager::a2Tr, CharacterManager::b2Tr}) reflection->setActive(false);
        CharacterManager::instance().SetColorAndTrailImediately();
        CameraManager::instance().SetUpCamera();
    });

    addSky(root, {{0, {{0, rgb(0x4a3670)}, {0.4, rgb(0x232358)}, {1, rgb(0x0a0c2c)}}}});
    // The layers run from far to near, at depths 900, 400 and 60. Additive blending only adds
    // light, so the sky's gradient still shows through them.
    addBackdrop(root, "Stars", "common/stars", {.depth = 900, .tileWidth = 1400, .blend = Blend::Additive});
    addBackdrop(root, "Gas", "meteors/nebula_violet",
                {.depth = 400, .tileWidth = 900, .colorAt = {{0, white.withAlpha(0.5f)}}, .blend = Blend::Additive});
    addBackdrop(root, "Dust", "common/stars",
                {.depth = 60, .tileWidth = 260, .colorAt = {{0, paleGold.withAlpha(0.5f)}}, .blend = Blend::Additive});
}

/// Returns its star, which lights its lamps.
SpriteRenderer& addSmallTower(Object& root, Vec3 top, float starAlpha) {
    // The star is a direct child of the tower, so callers reach the tower as the star's parent.
    // With wakesInPassing false, the lamps depend on the star alone.
    Object& tower = root.addChild("Tower", top);
    auto& star = addLight(tower, "Star", "ending/sky_star", {}, 22, paleGold.withAlpha(starAlpha));
    addStoreys(tower, 11, star, false);
    // The cloud hides the foot: 11 tiers under a spire of 48 end about 843 below the top, and the
    // cloud is centred at 830. Its order of 40 puts it in front of the lowest tier, whose stone
    // has order 22 and whose lamps have 23.
    const SpriteLook cloud{.at = {0, 0, -830}, .width = 420, .layer = SortingLayer::Midground, .order = 40};
    addSprite(tower, "Cloud", "ending/cloud_1", cloud);
    return star;
}

void addTowers(Object& root) {
    addSmallTower(root, {centreX + 25, -125, firstTop}, 1).object().parent().add<TowerCloser>();

    // This star starts with alpha 0, so the tower's lamps have no light to follow until the star
    // appears. Halving the scale shortens the stack from about 843 to 421, so its lower end lies
    // near 2624 instead of 2202.
    Object& star = addSmallTower(root, {centreX - 20, -40, secondTop}, 0).object();
    auto& rising = star.parent().add<EndingTowerRising>();
    rising.beginZ = secondTop - 55;
    rising.risingSpeed = 14;
    star.add<TopStarAppear>().myTopTowel = star.parent();
    // Its foot would stand in the first tower's way.
    star.parent().setLocalScale(0.5f);
}

DeathExplosion& addExplosion(Object& root) {
    Object& explosion = root.addChild("DeathExplosion");
    Object& core = explosion.addChild("CoreSprites");
    addLight(core, "Glow", "common/glow", {}, 22, paleGold);
    addLight(core, "Rays", "meteors/rays", {}, 16, lampGold);
    addLight(explosion, "star", "ending/sky_star", {}, 40, paleGold);

    Object& wave = explosion.addChild("Wave").setLocalEuler(facingPlay);
    attachSprite(wave.addChild("WaveCircle"), "meteors/shock_ring",
                 {.width = 0.6f, .color = paleGold, .blend = Blend::Additive});
    auto& dust = addBurst(wave, "Particle_dust", "meteors/wisp_1", lampGold.withAlpha(0.3f), 6, 7);
    dust.startSize = {70, 130};
    dust.startAngle = {0, 360};
    // A puff opens from nothing to its full size in the first 30% of its life and then keeps
    // spreading to 1.6 times that, so one that starts at 130 ends at 208.
    dust.sizeOverLife = {{0, 0}, {0.3, 1}, {1, 1.6f}};
    auto& sparks = addBurst(explosion, "Particle_energySpark", "common/spark", paleGold, 300, 6);
    sparks.startSpeed = 45;
    sparks.speedSpread = 0.9f;
    sparks.stretch = 0.1f;
    return explosion.add<DeathExplosion>();
}

/// The asteroids round the place of the nova are shattered by it.
void addNova(Object& root) {
    std::vector<Ref<StaticMeteor>> asteroids;
    // The fixed seed gives the same field on each run. The braces below evaluate their draws from
    // left to right, so reordering them or adding a draw changes the whole layout.
    Dice dice{75};
    for (int i = 0; i < 40; ++i) {
        const Vec3 at{centreX + dice.between(-110, 110), -dice.between(6, 30), nova + dice.between(-40, 110)};
        auto& asteroid = meteors::makeAsteroid(root.addChild("Asteroid", at));
        asteroid.crumbleTr = meteors::driftingCrumble();
        asteroids.emplace_back(asteroid);
    }
    // The capture builds the explosion now, while the scene is assembled; only starting Explode
    // waits for the cue at 2200.
    addCue(root, nova, [explosion = Ref(addExplosion(root))] { explosion->start(explosion->Explode()); });
    // The breaking comes 22 units after the blast starts. The lambda keeps its own copy of the
    // list of references, since the local vector is gone by then.
    addCue(root, nova + 22, [asteroids] {
        for (const auto asteroid : asteroids) {
            asteroid->HitEffect(asteroid->object().position(), 1, 1);
            asteroid->BreakMeteor();
        }
    });
}

void addDissolve(Object& root) {
    Object& dissolve = root.addChild("DeathDissolve");
    auto& motes = addBurst(dissolve, "Motes", "common/glint", paleGold, 240, 9);
    motes.startSize = {0.6, 2};
    motes.startSpeed = 9;
    motes.speedSpread = 0.9f;
    motes.startVelocity = {0, 0, 14};
    dissolve.add<DeathDissolveParticle>();
    // The cue sets a static flag, so it needs no reference to the object built above.
    addCue(root, secondTop + 70, [] { DeathDissolveParticle::play = true; });
}

}  // namespace

void buildEarlierEnding(Object& root) {
    addNightFlight(root, setOut);
    addTowers(root);
    addNova(root);
    addDissolve(root);
    // The checkpoint rises in three steps, to 2130, 2910 and 4600, by cues at 1555, 2310 and 3295.
    // The first two stop short of what comes next: 70 below the nova and 40 below secondFoot.
    addCue(root, setOut + 5, [] { liftTo(nova - 70); });
    addCue(root, nova + 110, [] { liftTo(secondFoot - 40); });
    addCue(root, secondTop + 250, [] { liftTo(finish); });
    root.addChild("End").add<CreditLevelManager>();

    auto& skip = addSkipButton(root);
    skip.toTitle = false;
    skip.toCredits = skip.creditShowThank = true;
}

/// The pair overtakes a line every 200 units; by then the dive has brought it up to the same depth as the one before.
void buildFlownCredits(Object& root) {
    constexpr const char* lines[] = {"LIRROW", "drawn with\nSDL and OpenGL ES", "lettered with\nQuicksand and FreeType",
                                     "played on\nMuseScore General", "thank you\nfor flying with us"};
    constexpr float lineZ = 200;
    addNightFlight(root, 20);
    Object& texts = root.addChild("CreditTexts");
    Object& pictures = root.addChild("CreditPics");
    for (const char* words : lines) {
        auto& line = texts.addChild("Line", {55, -30, 80}).setLocalEuler(facingPlay).add<TextRenderer>();
        line.text = words;
        line.style = {.size = 3.4f, .color = paleGold, .letterSpacing = 0.1f};
        // childCount is read before the new picture is added, so it runs from 0 to 4 and picks
        // towers 1, 2, 3, 1, 2.
        addSprite(pictures, "Picture", format("meteors/tower_{}", pictures.childCount() % 3 + 1), {.height = 50});
    }
    root.addChild("Dive").add<CreditDive>().DiveSpeed = 2.2f;
    addLight(root, "Galaxy", "ending/galaxy", {centreX, -1200, 400}, 3200, white.withAlpha(0.4f))
        .object()
        .add<CreditBackgroundFollow>();
    // Five lines give 200 * 5.5 = 1100, half a spacing beyond the fifth line's 1000, which leaves
    // time to read it. Char2 has to exist already, so addNightFlight must run first.
    root.addChild("End", {0, 0, lineZ * (std::size(lines) + 0.5f)}).add<EndGame>().bTr = root.child("Char2");
}

}  // namespace lirrow
