/*
 * Puts the ending's scenery together in one of two forms, chosen by GameController::isInGame. Both
 * share the centre star, the heavens, the tower, the clouds and the sky stars. The game adds the
 * station, the beacons, the lighting animation and a way on to the credits, while the other form
 * gets the title and opening animations and stars of its own. The star, galaxy and speed lines are
 * built first and gathered in a Cast, because the tower's lamps and the animation tracks hold
 * references to them.
 */
#include "chapters/late/credits/CreditWays.h"
#include "chapters/late/ending/EndingScenery.h"
#include "core/flow/GameController.h"
#include "core/pair/CharacterManager.h"
#include "engine/render/LineRenderer.h"
#include "menus/KeyFocus.h"
#include "scenes/Journey.h"
#include "scenes/ending/Ending.h"
#include "scenes/menus/Widgets.h"

namespace lirrow {
namespace {

using namespace ending;

/// The title and the credits have no marks of their own.
void addMarks(Object& root) {
    root.addChild("EndTowerTop", top);
    for (const char* name : {"EndTowerBottom", "EndingTowerBottom"}) {
        root.addChild(name, {world::centreX, -world::endTowerDepth, world::endTowerBottom});
    }
}

/// Light that streams out from the top.
SpeedLineParticleControl& addSpeedLines(Object& root) {
    auto& lines = attachSparks(root.addChild("SpeedLines", top), paleGold.withAlpha(0.8f));
    // Emission starts switched off; the lighting state gives the rate and switches it. At speed
    // 130 and a lifetime of 4.5, a spark can cover about 585 units.
    lines.emitting = false;
    lines.shape = ParticleSystem::Shape::Ring;
    lines.radius = 6;
    lines.startLifetime = 4.5f;
    lines.startSize = {0.6, 2.2};
    lines.startSpeed = 130;
    lines.speedSpread = 0.8f;
    lines.stretch = 0.25f;
    return lines.object().add<SpeedLineParticleControl>();
}

// The reference is captured by value because the animator keeps the closure after the builder has
// returned. Only alpha is written, so a sprite's tint survives.
auto alphaOf(Ref<SpriteRenderer> sprite) {
    return [sprite](float alpha) { sprite->color.a = alpha; };
}

/// The star at the top grows as the camera draws back, so that it stays the brightest of all.
void addLighting(Animator& animator, Object& root, const Cast& cast) {
    // At scale 1 the ring is 2.05 wide, so its half-width is just over 1. Scaling it by
    // endLightenedRange therefore keeps its rim at the edge of the lit range: a range of 200 gives
    // a half-width of 205.
    const Ref wave = addLight(root, "Wave", "meteors/shock_ring", top, 2.05f, paleGold.withAlpha(0));
    // The galaxy's curve starts at 0.22, the alpha that addHeavens gives it, so there is no jump
    // when the state begins. The star is 15 wide at scale 1 and ends at scale 15, which makes it
    // 225 across.
    animator.addState("lighting", 40)
        .track(Curve::eased({{0, 0}, {2.5, 1}}), alphaOf(cast.centerStar))
        .scales(cast.centerStar->object(), {{0, 0.5f}, {3, 1.4f}, {6, 3.5f}, {11, 10}, {16, 14}, {24, 15}})
        .track(Curve::eased({{7, 0.22f}, {22, 0.85f}}), alphaOf(cast.galaxy))
        .track(Curve::eased({{0.5, 0}, {2, 0.3f}, {12, 0.2f}, {20, 0}}), alphaOf(wave))
        .pose([wave](float) { wave->object().setLocalScale(CharacterManager::endLightenedRange); })
        .track(Curve{{0, 70}, {3, 40}, {9, 0}}, [lines = cast.speedLines](float rate) {
            // The rate reaches 0 at 9 seconds, and from then on the lines are disabled as well.
            lines->enable = rate > 0;
            lines->emissionRate = rate;
        });
}

/// The star that leaves the tower in the opening, and whose journey the game is. The title's camera follows it.
SpriteRenderer& addFallingStar(Object& root) {
    Object& star = root.addChild("FallingStar", top).setTag("Player");
    auto& sprite =
        attachSprite(star, "ending/sky_star", {.width = 22, .color = paleGold.withAlpha(0), .blend = Blend::Additive});
    auto& trail = star.add<TrailRenderer>();
    trail.material = {.picture = "common/streak", .blend = Blend::Additive};
    trail.time = 2.5f;
    trail.width = {{0, 3.5f}, {1, 0.5f}};
    trail.color = {{0, paleGold}, {1, rgb(0x60e0ff, 0)}};
    auto& sparks = attachSparks(star, paleGold, "common/glint");
    // Sparks are shed by distance and not by time, so the star gives off none while it rests at
    // the top. The main drop of 740 units sheds about 666.
    sparks.rate = 0;
    sparks.ratePerUnit = 0.9f;
    sparks.startLifetime = 3;
    sparks.startSize = {1.5, 4.5};
    sparks.startSpeed = 4;
    return sprite;
}

/// The tower's light gutters and goes out; what is left of it falls down the tower into the clouds, growing cold.
void addOpening(Animator& animator, Object& root, const Cast& cast) {
    // Shared by both states: the title's pulse starts and ends at this scale, so its loop closes
    // without a jump, and the opening sets out from the same scale, star alpha and galaxy alpha.
    constexpr float resting = 4.2f;
    animator.addState("title", 8)
        .track(Curve{{0, 1}}, alphaOf(cast.centerStar))
        .track(Curve{{0, 0.6f}}, alphaOf(cast.galaxy))
        .scales(cast.centerStar->object(), Curve::eased({{0, resting}, {4, resting * 1.08f}, {8, resting}}))
        .loops = true;

    const Ref star = addFallingStar(root);
    // The fall begins at 7.5, just after the tower's light has reached 0 at 7; the star has faded
    // in at the top by 6. The slower drift adds 240 by the 60th second, for 980 in total.
    const Curve drop = Curve::eased({{7.5, 0}, {27, 740}}), drift{{20, 0}, {60, 240}};
    animator.addState("opening", 60)
        .track(Curve::eased({{0, 1}, {1.6, 0.55f}, {2.3, 0.9f}, {3.8, 0.3f}, {4.4, 0.6f}, {7, 0}}),
               alphaOf(cast.centerStar))
        .track(Curve::eased({{0, 0.6f}, {9, 0.15f}}), alphaOf(cast.galaxy))
        .scales(cast.centerStar->object(), Curve::eased({{0, resting}, {7, 1.5f}}))
        .track(Gradient{{2, paleGold.withAlpha(0)}, {6, paleGold}, {12, paleGold}, {24, rgb(0x9ff4ff)}},
               [star](Color color) { star->color = color; })
        .pose([star, drop, drift](float time) {
            // The sine is 0 when nothing has fallen, so the star leaves from exactly the top. The
            // reversed bounds make the sway die away on the way down, from 16 at a fall of 500 to
            // 0 at 860.
            const float fallen = drop(time) + drift(time),
                        sway = 16 * std::sin(fallen / 60) * progress(860, 500, fallen);
            star->object().setPosition(top + Vec3{sway, 0, -fallen});
        });
}

void addAnimations(Object& root, const Cast& cast, bool inGame) {
    Object& director = root.addChild("EndingAnimation");
    auto& animator = director.add<Animator>();
    animator.addState("waiting");
    // The transitions name states that addLighting or addOpening creates, so those calls come
    // first.
    if (inGame) {
        addLighting(animator, root, cast);
        animator.addTransition("waiting", "lighting", When::is("IsEnding"));
    } else {
        addOpening(animator, root, cast);
        animator.addTransition("waiting", "title", When::is("IsEnding", false));
        animator.addTransition("title", "opening", When::is("started"));
    }
    // No state plays until the animator is enabled again.
    animator.setEnabled(false);
    director.add<EndingAnimationStart>();
}

/// For whoever would rather not wait under the lit sky.
void addWayOn(Object& root) {
    Object& sign = addSkipSign(root);
    auto& way = root.addChild("ToCredits").add<ToCredits>();
    way.showThank = true;
    sign.get<Button>().onClick = [way = Ref(way)] { way->Click(); };
    way.object().add<EndToCredits>().buttonGO = sign;
}

}  // namespace

Object& ending::addSkipSign(Object& parent) {
    Object& canvas = widgets::addCanvas(parent, "SkipCanvas");
    // The sign's canvas leaves key focus to others; ConfirmShortcut is what ties the sign to the
    // keyboard.
    canvas.get<Canvas>().takesKeyFocus = false;
    Object& sign = widgets::addIconButton(widgets::addAnchored(canvas, "Skip", {1, 0}, {-64, 60}), "skip");
    return sign.add<ConfirmShortcut>().object();
}

void buildEnding(Object& root) {
    const bool inGame = GameController::isInGame;
    // The values fill Cast by position, so their order must match its fields. Braces also fix the
    // building order, from left to right.
    const Cast cast{addCenterStar(root), addHeavens(root), addSpeedLines(root)};
    addMarks(root);
    addTower(root, *cast.centerStar, inGame);
    addClouds(root, inGame);
    addSkyStars(root);
    addAnimations(root, cast, inGame);
    if (inGame) {
        addStation(root);
        addClimbBeacons(root);
        addWayOn(root);
    } else {
        addTitleStars(root);
    }
}

}  // namespace lirrow
