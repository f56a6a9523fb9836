/*
 * Builds the stairs, the tower symbol above them, the distant floors, and the ladders and
 * springboards that lead there. A flight is a list of stones linked in both directions; the stars,
 * the lines between them and the invitation are then hung on that list. The top flight comes
 * first, because the practice flights end by pointing to its first step, and its last step and
 * constellation need the symbol. The stone, light and halo helpers are shared with the far floors,
 * so a change to them shows in both places.
 */
#include "chapters/late/snow/stairs/Stairs.h"

#include "chapters/late/snow/stairs/Ladders.h"
#include "chapters/late/snow/stairs/Symbols.h"
#include "chapters/late/snow/stars/StationStars.h"
#include "chapters/late/snow/wind/Zones.h"
#include "chapters/light/checkpoints/Checkpoints.h"
#include "core/camera/CameraMarkers.h"
#include "core/pair/IntentionTarget.h"
#include "scenes/snow/Snow.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow::snow {
namespace {

constexpr float stairWidth = 26, stairRise = 23;
constexpr Vec2 onTread{0.5, 0.72};
constexpr float topFlightFoot = world::snowFalling - 8;
constexpr int topFlightSteps = 10;
// Ten steps have nine rises between them, so the last stands 9 * 23 = 207 above the foot, which is
// 199 above snowFalling.
constexpr float lastStair = topFlightFoot + stairRise * (topFlightSteps - 1);

using Flight = std::vector<Ref<Object>>;

// Both objects must already carry NewSnowStair, so addFlight adds it before it links.
void link(Object& lower, Object& upper) {
    lower.get<NewSnowStair>().nextStair = upper;
    upper.get<NewSnowStair>().prevStair = lower;
}

/// Steps that weave about the centre line.
Flight addFlight(Object& parent, float foot, int steps, float weave) {
    Flight flight;
    for (int i = 0; i < steps; ++i) {
        // With a weave of 5 the first four steps stand at about 0, 4.5, 4 and -0.8 from the centre
        // line.
        const Vec3 at = beside(weave * std::sin(1.1f * i), foot + stairRise * i);
        Object& stair = addStairStone(parent, "Stair", at).object();
        addStairLight(stair, "NewSnowFloorLightCover", 0);
        stair.add<NewSnowStair>().myStairNumber = i + 1;
        // The first step keeps an empty prevStair and the last an empty nextStair; addStairs fills
        // in what follows a practice flight.
        if (i > 0) link(flight.back(), stair);
        flight.push_back(stair);
    }
    return flight;
}

Object& addStairStar(Object& parent, Object& stair, float side, bool waitsForCalm) {
    Object& star = parent.addChild("Stair star", stair.position() + Vec3{side * 10, 0, 3.5f});
    attachSmallStar(star, paleGold);
    // The particle system is the trail that attachSmallStar has just added, so this must come
    // after that call. The star starts without sparks.
    star.get<ParticleSystem>().emitting = false;
    star.add<SnowStairStar>().myStair = stair;
    star.add<SnowStairStarRelease>().waitsForCalm = waitsForCalm;
    return star;
}

void addLine(Object& symbol, Object& from, Object& to) {
    const Vec3 way = to.position() - from.position();
    // The sprite is centred halfway between the stars and is 1.2 times as long as the gap, so it
    // reaches past each star by a tenth of it. For a gap of 20 across and 23 up, the length is
    // about 30.5, the width 36.6 and the turn -49 degrees.
    auto& line = addSprite(symbol, "Line", "snow/ray",
                           {.width = way.length() * 1.2f, .height = 1.1f, .color = amber, .blend = Blend::Additive});
    line.object().setPosition(from.position() + way / 2).setEuler({0, -toDegrees(std::atan2(way.z, way.x)), 0});
    auto& fade = line.object().add<SnowLineFade>();
    fade.myStairStar1 = from;
    fade.myStairStar2 = to;
}

/// Once lit, the stars of the top flight draw a constellation up to the symbol.
void addConstellation(Object& parent, const Flight& flight, Object& symbol) {
    // Empty for the first star, which therefore gets no line: ten stars give nine lines.
    Ref<Object> below;
    float side = 1;
    for (const auto& stair : flight) {
        // The side is flipped before it is used, so the first star hangs 10 to the left, the next
        // 10 to the right, and so on up the flight.
        Object& star = addStairStar(parent, stair, side = -side, /*waitsForCalm=*/true);
        if (below) addLine(symbol, below, star);
        below = star;
    }
}

CameraAttractor& addAttractor(Object& parent, float radius, float power) {
    // The radius is passed as the scale of the object, not as a field of the component, so scaling
    // a parent would change it too.
    auto& attractor =
        parent.addChild("Attractor").setTag(CameraAttractor::tag).setLocalScale(radius).add<CameraAttractor>();
    attractor.powerMax = power;
    return attractor;
}

Object& addTowerSymbol(Object& parent) {
    constexpr float width = 34;
    Object& shrine = parent.addChild("Shrine", beside(0, lastStair + 27, 2));
    addSprite(shrine, "Sleeping symbol", "snow/symbol",
              {.at = -yAxis, .width = width, .color = iceBlue.withAlpha(0.75f)});
    addGlow(shrine, "F_bbb", 120, rgb(0xc07434), -yAxis * 2);
    // It lies 0.1 nearer to the camera than the sleeping symbol of the same size, so the lit
    // picture covers the dull one exactly.
    Object& symbol = addSprite(shrine, "Tower symbol", "snow/symbol",
                               {.at = -yAxis * 0.9f, .width = width, .color = paleGold, .blend = Blend::Additive})
                         .object();
    addSymbolHalo(symbol, width * 0.8f, 0);
    addAttractor(symbol, 70, 0.85f);
    symbol.add<SnowLevelActiveSymbol>().LastStair = true;
    return symbol;
}

/// Light, the camera and star B all point to the first step.
void addInvitation(Object& firstStair) {
    addGlow(firstStair, "Invitation", 90, amber.withAlpha(0.3f), -yAxis * 3);
    // Wider but weaker than the attractor of the tower symbol (130 and 0.3 against 70 and 0.85),
    // so that the symbol pulls harder close by.
    addAttractor(firstStair, 130, 0.3f);
    auto& lure = firstStair.addChild("Lure", -zAxis * 14).add<IntentionTarget>();
    lure.range = 45;
    lure.speed = 12;
    lure.myCondition = IntentionTarget::CONDITION::ONLY_GOING_UP;
}

/// Embers that drift in to the foot of the stairs from both sides.
void addEmbers(Object& parent) {
    for (const float side : {-1.f, 1.f}) {
        // The turn of -90 or 90 degrees points the stream's z axis at the centre line. The long
        // side of the box then lies across the screen, from 35 to 305 units out, and an ember
        // flies about 17 * 2.2 = 37 units, so the innermost ones just reach the stairs.
        Object& stream = parent.addChild("Embers", beside(side * 170, topFlightFoot - 24, 3));
        auto& embers = attachSparks(stream.setLocalEuler({0, -side * 90, 0}), amber);
        embers.shape = ParticleSystem::Shape::Box;
        embers.box = {26, 6, 270};
        embers.rate = 70;
        embers.startSpeed = 17;
        embers.speedSpread = 0.5f;
        embers.startLifetime = 2.2f;
        embers.startSize = {0.6, 1.3};
        embers.stretch = 0.1f;
    }
}

void addFarFloors(Object& parent, Vec3 first, Vec3 step, int count) {
    Ref<Object> below;
    for (int i = 0; i < count; ++i) {
        // The steady step sets the lean and the rise; the sine adds up to 9 units of sway, so that
        // the column does not look ruled.
        Object& floor = parent.addChild("Far floor", first + step * i + xAxis * 9 * std::sin(1.7f * i));
        addStairStone(floor.addChild("Normal"), "Stone", {}).color = rgb(0xa0b4d0);
        // The lit parts start at alpha 0 and sit under an object of their own, apart from the
        // stone.
        Object& lighted = floor.addChild("Lighted");
        addStairLight(lighted, "Light", 0).color = rgb(0xd0c8c8, 0);
        addSymbolHalo(lighted.addChild("ActiveSymbol"), 2, 0).color = rgb(0x38200c, 0);
        // The first floor gets an empty reference, which marks the bottom of the column.
        floor.add<BackgroundSnowFloor>().prevSnowFloor = below;
        below = floor;
    }
}

Template iceBar() {
    return {"Ice bar", [](Object& object) {
                auto& bar = object.add<BoostLadderSingleBar>();
                bar.width = 24;
                bar.height = 9;
                bar.frostSprites = {addSprite(object, "Frost", "snow/bar_frost", {.width = 22})};
                bar.lightSprites = {
                    addSprite(object, "Light", "snow/bar_light", {.width = 22, .blend = Blend::Additive, .order = 1}),
                    addGlow(object, "Glow", 30, rgb(0x70401a))};
            }};
}

void addLadder(Object& parent, float lane, Range heights, float sway, float period, float phase) {
    // The sway is half the width of the stretch: a sway of 12 gives a strip 24 wide around the
    // lane.
    Object& line = addStretch(parent, "Ice ladder", heights, 2 * sway, lane);
    line.add<IceLadderManager>();
    auto& ladder = line.add<BoostLadderGenerator>();
    ladder.prefab = iceBar();
    ladder.T = period;
    ladder.zDelta = 14;
    ladder.phi = phase;
}

void addSpringboard(Object& parent, Vec3 at) {
    Object& board =
        addSprite(parent, "Springboard", "snow/stair_light", {.at = at, .width = 15, .pivot = onTread}).object();
    auto& updraught = attachSparks(board, paleGold);
    updraught.shape = ParticleSystem::Shape::Box;
    // A box with one side is a line, so the sparks leave the board along 12 of its 15 units of
    // width.
    updraught.box = {12, 0, 0};
    updraught.rate = 16;
    updraught.startSpeed = 20;
    updraught.speedSpread = 0.5f;
    updraught.startSize = {0.3, 0.6};
    updraught.stretch = 0.12f;
    board.add<boostStair>();
}

}  // namespace

SpriteRenderer& addStairStone(Object& parent, std::string_view name, Vec3 at) {
    return addSprite(parent, name, "snow/stair", {.at = at, .width = stairWidth, .pivot = onTread});
}

SpriteRenderer& addStairLight(Object& stair, std::string_view name, float alpha) {
    // The same width and pivot as the stone make the light fit it, and 0.01 towards the camera
    // keeps the two from sharing one plane.
    return addSprite(stair, name, "snow/stair_light",
                     {.at = yAxis * 0.01f, .width = stairWidth, .color = white.withAlpha(alpha), .pivot = onTread});
}

SpriteRenderer& addSymbolHalo(Object& symbol, float width, float alpha) {
    auto& halo = addTurnedSprite(symbol, "SnowSymbolLight", "common/ring",
                                 {.width = width, .color = amber.withAlpha(alpha), .blend = Blend::Additive});
    halo.object().setEuler(facingPlay);
    return halo;
}

Object& addStairs(Object& root) {
    Object& circles = root.addChild("SnowCircles");
    Object& top = circles.addChild("Top flight");
    const Flight flight = addFlight(top, topFlightFoot, topFlightSteps, 5);
    for (const float side : {-6.f, 6.f}) top.addChild("Floor mark", beside(side, topFlightFoot)).add<SnowFloorMark>();
    addInvitation(flight.front());
    addEmbers(top);
    Object& symbol = addTowerSymbol(top);
    // The last step of the top flight is the one stair that knows the symbol.
    flight.back()->get<NewSnowStair>().myTowerSymbol = symbol;
    addConstellation(top, flight, symbol);
    top.addChild("LastStairMark", beside(0, lastStair));

    // Short flights in the lower circles teach the stairs. They lead on to the top flight, so neither has a last step.
    for (const auto& [foot, steps] : {std::pair{world::circle1 + 25, 3}, std::pair{world::circle2 + 45, 4}}) {
        const Flight practice = addFlight(circles, foot, steps, 7);
        // Set in one direction only. Both practice flights lead to the same first step, which has
        // a single prevStair, so link would let the second overwrite the first.
        practice.back()->get<NewSnowStair>().nextStair = flight.front();
        for (const auto& stair : practice) addStairStar(circles, stair, 0, /*waitsForCalm=*/false);
    }
    addFarFloors(circles, beside(-52, world::circle1 + 185, 38), {-5, 0, 21}, 5);
    addFarFloors(circles, beside(52, world::circle2 + 185, 38), {5, 0, 21}, 5);
    // These two columns lean inward: from 84 to 54 units out over seven floors, while they rise by
    // 6 * 26 = 156.
    for (const float side : {-1.f, 1.f}) addFarFloors(circles, beside(side * 84, lastStair, 45), {-side * 5, 0, 26}, 7);

    auto& checkpoint = root.addChild("Quiet snow checkpoint", beside(0, lastStair)).add<CheckPointNew>();
    // The unlock sits on the same object as its checkpoint and is handed that component directly.
    checkpoint.object().add<QuietSnowCheckpointUnlock>().myCheckpointScript = checkpoint;
    return symbol;
}

void addLadders(Object& root) {
    Object& ladders = root.addChild("Ladders");
    ladders.add<BoostLadderManager>();
    addSoundContainer(ladders, "BoostLadderAudioContainer", "sounds/ladder", 8);
    // The lane also serves as the phase, so ladders at the same height swing out of step with each
    // other. The second row adds 180 to it.
    for (const float lane : lanes) {
        addLadder(ladders, lane, {8330, 8530}, 12, 280, lane);
        addLadder(ladders, lane, {9140, 9340}, 22, 260, 180 + lane);
        addLadder(ladders, lane, {11230, 11440}, 20, 300, lane);
        for (const Vec2 place : {Vec2{18, 8790}, {-20, 9610}, {12, 9660}, {-14, 10780}, {16, 11640}}) {
            addSpringboard(ladders, beside(lane + place.x, place.y));
        }
    }
    // The last three meet below the stairs.
    addLadder(ladders, 0, {9830, 9980}, 10, 300, 0);
    // The phases are half a turn apart, so the two wide ladders swing as mirror images, up to 130
    // to either side. Their top 100 units overlap the narrow ladder above.
    for (const float phase : {90.f, 270.f}) addLadder(ladders, 0, {9770, 9930}, 130, 760, phase);
}

}  // namespace lirrow::snow
