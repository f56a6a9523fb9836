/*
 * Lays out what an early controller plays on: two stars built from named parts, the camera that
 * follows them, and a holder object for the controller. HouseRules on that holder resets the
 * static state that pieces share, both when the scene starts and when it ends. addStage has to run
 * before the reflections, music, weather, edges and finish, because these find the stars through
 * Utility or findStars. Players and reflections come from the same addStar, and differ in what is
 * added or dimmed afterwards.
 */
#include "scenes/early/Stage.h"

#include "chapters/late/credits/CreditWays.h"
#include "core/audio/ListenerManager.h"
#include "core/pair/CharacterManager.h"
#include "core/scenery/Turning.h"
#include "core/shared_state/EarlyGame.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "legacy/controllers/FadeBoundary.h"
#include "legacy/prototypes/Camera_3D.h"
#include "legacy/prototypes/Pieces.h"
#include "legacy/prototypes/PrototypeSound.h"
#include "scenes/main/Game.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow::early {
namespace {

// Shared by the players and their reflections, so that each image keeps the size of its star.
constexpr float aScale = 2, bScale = 1.55f;
// White at no alpha, so that something fading towards it thins out without also turning dark.
constexpr Color unseen = white.withAlpha(0);

/// Stands in for the journey's controller where the old camera asks for that, and leaves no state to the next scene.
class HouseRules : public Behaviour {
    void onCreate() override {
        clear();
        CharacterManager::gameStage = CharacterManager::STAGE::I;
        CharacterManager::xDistMax = EarlierFlags::distMax_h;
    }
    void onDestroy() override { clear(); }

    static void clear() {
        using Flags = EarlierFlags;
        // These are statics and outlive the scene, so a hit or an ending left set here would still
        // hold in the next one.
        Flags::isHit = Flags::hittingInitial = Flags::hittingForcedEnd = Flags::snowEffectInitial = false;
        Flags::myEndState = Flags::EndState::NONE;
        // Infinite bounds mean no bounds: the pair may be at any height until a piece of the level
        // narrows them.
        ConstellationLimits::minZPos = FloatingFloor::minZPos = -infinity;
        ConstellationLimits::maxZPos = infinity;
        CharacterManager::gameStage = CharacterManager::STAGE::PRE;
        EndGame::gameEnd = false;
        Time::setScale(1);
    }
};

// Keeps a copy of a star at its mirrored height, with no movement of its own.
class MirrorImage : public Behaviour {
public:
    explicit MirrorImage(Ref<Object> star) : star(star) {}

private:
    // Heights change sign and drop by 3.2: a star at {5, 0, 20} has its image at {5, 0, -23.2}. It
    // works after the frame, so that it reads where the star has got to and does not trail behind.
    void onAfterFrame() override { object().setPosition({star->x(), 0, -star->z() - sunk}); }

    static constexpr float sunk = 3.2f;  ///< the water lies a little below where the stars bounce
    Ref<Object> star;
};

// Additive, so that lights lying over one another add up to a bright middle. The names are how
// other code finds the parts, so they must stay as they are.
Object& addLight(Object& star, std::string_view name, Picture picture, float width, Color color) {
    return addSprite(star, name, picture, {.width = width, .color = color, .blend = Blend::Additive}).object();
}

/// The controllers dim "Circle" almost to nothing, so the body has lights of its own.
void addBody(Object& star, Color color) {
    addLight(star, "Circle", "common/glow", 13, color.withAlpha(0.26f));
    addLight(star, "Halo", "common/glow", 20, color.withAlpha(0.13f));
    addLight(star, "Rays", "stars/shape", 4.6f, color.withAlpha(0.5f));
    addLight(star, "Skeleton", "stars/skeleton", 3.4f, lerp(color, white, 0.4f).withAlpha(0.5f)).add<Spinning>().speed =
        45;
    addLight(star, "Heart", "stars/core", 1.9f, white);
}

ParticleSystem& addShimmer(Object& star, std::string_view name, Color color, Picture picture, float rate, Range size) {
    auto& shimmer = attachSparks(star.addChild(name), color, picture);
    // In the star's own space the particles travel with it instead of being left behind as a
    // trail, and prewarming has them there from the first frame.
    shimmer.inWorldSpace = false;
    shimmer.prewarm = true;
    shimmer.rate = rate;
    shimmer.startSize = size;
    return shimmer;
}

void addShimmers(Object& star, Color color) {
    addShimmer(star, "Core", color.withAlpha(0.14f), "common/glint", 3, {2.6, 3.6});
    addShimmer(star, "Sphere", color.withAlpha(0.06f), "stars/aura", 4, {4.5, 6.5}).startAngle = {0, 360};
    auto& orbit = addShimmer(star, "Sphere_spark", lerp(color, white, 0.4f), "stars/mote", 16, {0.15, 0.34});
    orbit.shape = ParticleSystem::Shape::Ring;
    orbit.radius = 1.9f;
    // The minus sign draws the motes inward from the ring. Since they live in the child's space,
    // Spinning turns them along with it.
    orbit.startSpeed = -1.1f;
    orbit.object().add<Spinning>();
}

void addTrails(Object& star, float scale, Color color) {
    // 45 a second for 5 seconds is about 225 motes at a time, before the spread in lifetime. The
    // flame below needs only 63, as 70 a second last 0.9 seconds.
    auto& dust = attachSparks(star, color, "stars/mote");
    dust.rate = 45;
    dust.startLifetime = 5;
    dust.startSpeed = 1.2f;
    dust.lifetimeSpread = dust.alphaSpread = 0.5f;
    dust.speedSpread = 1;
    dust.drag = 0.6f;
    dust.startSize = {0.16, 0.55};

    auto& flame = attachSparks(star.addChild("ShortTrail"), color.withAlpha(0.07f));
    flame.rate = 70;
    flame.startLifetime = 0.9f;
    flame.startSize = {1.2, 1.7};
    flame.sizeOverLife = {{0, 1}, {1, 0.2f}};

    auto& ribbon = star.addChild("Ribbon").add<TrailRenderer>();
    ribbon.material = {.picture = "stars/ribbon", .blend = Blend::Additive, .color = color.withAlpha(0.7f)};
    ribbon.time = 3.5f;
    // The scale is multiplied in by hand here: the ribbon of star A narrows from 2 to 0.5, that of
    // star B from 1.55 to about 0.39.
    ribbon.width = {{0, scale}, {1, 0.25f * scale}};
}

void addSparks(Object& star, Color color) {
    auto& sparks = attachSparks(star.addChild("Spark"), lerp(color, white, 0.5f), "common/glint");
    sparks.shape = ParticleSystem::Shape::Cone;
    sparks.radius = 0.5f;
    sparks.rate = 8;
    sparks.startSpeed = 2;
    sparks.drag = 0.8f;
    sparks.startSize = {0.3, 0.7};

    // A single burst of 60 that starts fast and is soon slowed by the drag, unlike the steady
    // sparks above.
    auto& shards = attachBurst(star.addChild("HitSpark"), color, 60);
    shards.shape = ParticleSystem::Shape::Disc;
    shards.startSpeed = 30;
    shards.speedSpread = 0.7f;
    shards.drag = 2.5f;
    shards.startSize = {0.25, 0.5};
    shards.stretch = 0.08f;
    shards.colorOverLife = {{0, white}, {1, unseen}};
}

// Built with addStar and not addPlayer, so the image has neither the "Player" tag nor a collider,
// and pieces of the level do not take it for one of the pair.
Object& addReflection(Object& root, Object& star, float scale, Color color) {
    Object& image = addStar(root, star.name() + "_2", {star.x(), 0, -star.z()}, scale, color);
    image.add<MirrorImage>(star);
    for (const auto part : image.getAllInChildren<Renderer>()) {
        // Takes back the Character layer that addStar has just given, and leaves 0.3 of the
        // strength: "Circle" goes from 0.26 to 0.078.
        part->sortingLayer = SortingLayer::Default;
        part->material.color.a *= 0.3f;
    }
    return image;
}

}  // namespace

Object& addStar(Object& parent, std::string_view name, Vec3 at, float scale, Color color) {
    Object& star = parent.addChild(name, at).setLocalScale(scale);
    addTrails(star, scale, color);
    addShimmers(star, color);
    addSparks(star, color);
    addBody(star, color);
    // Has to stay last, since it reaches only the renderers that exist by now.
    for (const auto part : star.getAllInChildren<Renderer>()) part->sortingLayer = SortingLayer::Character;
    return star;
}

Object& addPlayer(Object& root, std::string_view name, Vec3 at, float scale, Color color, int layer) {
    Object& star = addStar(root, name, at, scale, color).setTag("Player");
    // The two stars differ in layer, so that a piece can tell them apart by it, while the collider
    // below looks for things on every layer.
    star.layer = layer;
    star.add<SphereCollider>(0.8f).looksFor = allLayers;
    return star;
}

Object& addStage(Object& root, Colors colors) {
    Object& holder = root.addChild("GameController");
    // Goes on before the other parts, so that its reset does not wipe out what they set up.
    holder.add<HouseRules>();
    holder.add<Global>();
    holder.add<charFaint>();

    Object& camera = addCamera(root, {-8, 120, 25});
    camera.add<ListenerManager>();
    auto& follower = camera.add<Camera_3D>();
    follower.char1 = addPlayer(root, "Char1", {-24, 0, 14}, aScale, colors.a, starALayer);
    follower.char2 = addPlayer(root, "Char2", {0, 0, 14}, bScale, colors.b, starBLayer);
    addServices(root);
    return holder;
}

StarPair addReflections(Object& root, Colors colors) {
    // Star A comes first and star B second; addGame relies on that order when it hands the images
    // to the controller.
    return {addReflection(root, Utility::GetATr(), aScale, colors.a),
            addReflection(root, Utility::GetBTr(), bScale, colors.b)};
}

void addPrototypeMusic(Object& root) {
    constexpr std::pair<const char*, const char*> tracks[] = {
        {"Fly1", "fly_1"}, {"Fly2", "fly_2"}, {"Rough", "rough"}, {"Death", "death"}, {"Rebirth", "rebirth"}};
    Object& music = root.addChild("Music");
    // Each track starts disabled, or the five would sound at once; the director is there to switch
    // them.
    for (const auto& [name, clip] : tracks)
        addLoop(music.addChild(name), format("music/early_{}", clip)).setEnabled(false);
    // The one track that plays through once instead of starting again.
    music.child("Death").get<AudioSource>().loops = false;
    auto& director = music.add<audioManager>();
    director.myplayer1 = Utility::GetATr();
    director.myplayer2 = Utility::GetBTr();
}

void addPrototypeWeather(Object& root) {
    // The night loop is already running when SoundManager joins it on the same object. Only star A
    // is handed over.
    auto& weather = addLoop(root.addChild("Ambience"), "sounds/lake_night", 0.5f).object().add<SoundManager>();
    weather.night = "sounds/lake_night";
    weather.rain = "sounds/rain";
    weather.thunder = "sounds/thunder_1";
    weather.myplayer1 = Utility::GetATr();
}

void addEdges(Object& root) {
    auto& edges = root.addChild("Edges").add<FadeBoundary>();
    edges.black = "common/white";
    edges.myPlayer = findStars();
    edges.object().add<BackgroundTurnDark>();
}

Picture blackPicture() {
    // Made in memory, so no picture file is needed, and one pixel stretches to any size without a
    // pattern.
    Pixels night(1, 1);
    night.set(0, 0, black);
    return Picture(std::move(night));
}

Object& addFinish(Object& root, float z) {
    Object& finish = root.addChild("Finish", zAxis * z);
    // Only star B is given to EndGame. The object is returned because a controller may need it as
    // its end point, as in buildConstellations.
    finish.add<EndGame>().bTr = Utility::GetBTr();
    return finish;
}

}  // namespace lirrow::early
