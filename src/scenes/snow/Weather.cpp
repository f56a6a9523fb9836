/*
 * Builds the snow, wind and light around the climb, and the gear that both stars carry through it.
 * Nearly all falling or driven particles come from one stream helper, whose settings each caller
 * then adjusts; ribbons and bows are meshes made of vertex pairs that one function joins. Larger y
 * is nearer to the camera, so the y of a layer decides whether it passes in front of the stars or
 * behind them. The level managers are added before the weather. The weather hangs under one object
 * with an end mark, while the star gear hangs on the stars themselves and so lies outside it.
 */
#include "chapters/late/snow/stairs/Circles.h"
#include "chapters/late/snow/warmth/WarmLights.h"
#include "chapters/late/snow/wind/Shields.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"
#include "chapters/late/snow/wind/Snowfall.h"
#include "chapters/late/snow/wind/StormLook.h"
#include "chapters/late/snow/wind/WindEffects.h"
#include "chapters/late/snow/wind/Zones.h"
#include "core/Utility.h"
#include "core/camera/FollowCamera.h"
#include "core/flow/SlowModManager.h"
#include "core/pool/AutoDisable.h"
#include "core/scenery/Turning.h"
#include "engine/render/LineRenderer.h"
#include "scenes/snow/Snow.h"

namespace lirrow::snow {
namespace {

constexpr Color drivenSnow = rgb(0xdce9f8);

/// Joins pairs of vertices into a band.
void stitch(Mesh& band) {
    // Vertices must come in pairs, since each step also reads the fourth corner. The last pair
    // opens no quad: 25 pairs give 24 quads and 144 indices. Adding to the left side keeps an
    // empty mesh from wrapping below zero.
    for (std::size_t first = 0; first + 2 < band.vertices.size(); first += 2) {
        // The two triangles share the edge from corner 1 to corner 2 and run the same way round.
        for (const int corner : {0, 1, 2, 2, 1, 3}) band.indices.push_back(first + corner);
    }
}

/// Particles that leave a box along its z axis.
ParticleSystem& attachStream(Object& object, Picture picture, Vec3 box, float speed, float lifetime) {
    auto& stream = attachSparks(object, drivenSnow, picture);
    stream.material.blend = Blend::Alpha;
    // Flakes fade in over the first tenth of their life and out over the last fifth, so none pops
    // up or vanishes in view.
    stream.colorOverLife = {{0, white.withAlpha(0)}, {0.1, white}, {0.8, white}, {1, white.withAlpha(0)}};
    stream.shape = ParticleSystem::Shape::Box;
    stream.box = box;
    // A negative speed sends the particles backwards along z, which is how attachFlakes makes them
    // fall.
    stream.startSpeed = speed;
    stream.speedSpread = 0.3f;
    stream.startLifetime = lifetime;
    stream.alphaSpread = 0.6f;
    return stream;
}

void addBlizzard(Object& weather) {
    Object& blizzard = weather.addChild("Blizzard");
    auto& snow = attachStream(blizzard, "common/spark", {320, 130, 0}, 100, 3.9f);
    snow.rate = 520;
    // 520 a second for 3.9 seconds is 2028 alive, so raising the rate or the lifetime by more than
    // a few percent runs into this cap.
    snow.maxParticles = 2100;
    snow.startSize = {0.6, 1.5};
    snow.startColor = white;
    // The blizzard is silent until it is switched on; nothing in this function starts it.
    snow.emitting = false;
    blizzard.add<BlizzardSnowParticle>();
    blizzard.add<WindStretch>().fullStretch = 0.15f;
}

void addSnowfall(Object& weather) {
    Object& front = addCameraRider(weather, "FrontSnow", 22);
    auto& nearFlakes = attachFlakes(front, {170, 18, 190}, 36, {0.5, 1.3});
    nearFlakes.sortingLayer = SortingLayer::Foreground;
    nearFlakes.startColor.a = 0.5f;
    front.add<FrontSnow>();

    Object& quiet = addCameraRider(weather, "QuietSnow", -50);
    attachFlakes(quiet, {300, 110, 280}, 130, {0.7, 1.7});
    quiet.add<QuietSnow>();

    // One layer for each flake picture. At 4 a second for 7 seconds, each holds about 28 crystals.
    for (const int kind : {1, 2, 3}) {
        Object& crystals = addCameraRider(weather, "Snow crystals", -10);
        auto& flakes = attachFlakes(crystals, {200, 50, 220}, 4, {1.4, 3.4}, format("snow/flake_{}", kind));
        flakes.startColor = iceBlue.withAlpha(0.7f);
        flakes.spin = {-25, 25};
        // The crystals carry the same component as the quiet snow, so both layers follow one rule.
        crystals.add<QuietSnow>();
    }
}

void addWindClouds(Object& weather, bool strong) {
    // Gust clouds are smaller but almost level with the stars, while the ordinary ones drift 30
    // units farther back. Only about four or five wisps of each kind are alive at a time.
    Object& clouds = weather.addChild(strong ? "Gust clouds" : "Wind clouds", {0, strong ? -4 : -34, 0});
    auto& wisps = attachStream(clouds, "snow/wisp", {190, 8, 0}, 95, 3.2f);
    wisps.rate = strong ? 1.2f : 1.6f;
    wisps.startSize = strong ? Range{8, 15} : Range{14, 26};
    wisps.stretch = 0.8f;
    wisps.startColor.a = 0.2f;
    auto& driver = clouds.add<WindCloudParticle>();
    driver.OffsetX = 130;
    driver.winStrong = strong;
}

/// Their object's x axis points downwind.
void addWindLines(Object& weather) {
    Object& lines = weather.addChild("Wind lines", {0, -3, 0});
    // The speed is 0 because the motion comes from startVelocity: 120 along x for 1.7 seconds,
    // about 204 units.
    auto& streaks = attachStream(lines, "snow/ray", {30, 10, 170}, 0, 1.7f);
    // The streaks live in the space of their object, so turning it turns the ones already in
    // flight as well.
    streaks.inWorldSpace = false;
    streaks.startVelocity = {120, 0, 0};
    streaks.rate = 14;
    streaks.startSize = {0.5, 0.9};
    streaks.stretch = 0.16f;
    streaks.material.tintColor.a = 0.3f;
    streaks.emitting = false;
    lines.add<BlowingWindFollowChar>().OffsetX = 100;
}

StormVeil& addVeil(Object& weather, Picture tile, float depth, Vec2 tileSize, float calmAlpha, float gustAlpha,
                   SortingLayer layer) {
    // No vertices are added here: the sheet gets its picture, tint and layer, and the tile size
    // goes to StormVeil.
    Object& object = weather.addChild("Veil", {0, -depth, 0});
    auto& sheet = object.add<MeshRenderer>();
    sheet.material.picture = tile;
    sheet.material.color = drivenSnow;
    sheet.sortingLayer = layer;
    auto& veil = object.add<StormVeil>();
    veil.tileSize = tileSize;
    veil.calmAlpha = calmAlpha;
    veil.gustAlpha = gustAlpha;
    return veil;
}

void addStormLight(Object& weather) {
    Object& night = addCameraRider(weather, "Night mask", -238);
    // It lies far behind everything else here and is 1500 wide, so its edges stay out of view.
    attachSprite(night, "common/white", {.width = 1500, .color = rgb(0x33486a), .layer = SortingLayer::Background});
    night.add<SnowNightMask>();

    // The far veil is soft and always there, so it lies over all of the distance, which is drawn at half size.
    addVeil(weather, "snow/veil", 40, {330, 210}, 0.14f, 0.24f, SortingLayer::Background)
        .object()
        .get<MeshRenderer>()
        .order = 100;
    // With a calm alpha of 0 the near veil is invisible between gusts, unlike the far one, which
    // keeps 0.14.
    addVeil(weather, "snow/squall", 8, {190, 95}, 0, 0.85f, SortingLayer::Midground).isFront = true;
}

/// A ribbon of wind right across the climb.
void addWindRibbon(Object& parent, Vec3 at, float thickness, float speed) {
    Object& ribbon = parent.addChild("Wind ribbon", at);
    auto& band = ribbon.add<MeshRenderer>();
    constexpr int segments = 120;
    for (int i = 0; i <= segments; ++i) {
        // x runs from -480 to 480 in steps of 8. The height of the ribbon is the phase of its
        // wave, so two ribbons do not bend alike.
        const float x = 8.f * static_cast<float>(2 * i - segments) / 2, z = 7 * std::sin(x / 27 + at.z);
        band.mesh.vertices.push_back({{x, 0, z - thickness / 2}, {x / 190, 0}});
        band.mesh.vertices.push_back({{x, 0, z + thickness / 2}, {x / 190, 1}});
    }
    stitch(band.mesh);
    // The picture has to repeat: u runs from about -2.5 to 2.5, one tile for every 190 units.
    band.material = {.picture = "snow/wind_band", .color = drivenSnow.withAlpha(0.3f), .repeats = true};
    ribbon.add<windTextureWrap>().sp = speed;
}

/// Ribbons mark the way in, so that the first gust of a zone is no surprise.
void addGustZone(Object& weather, Range heights, int gusts, float duration) {
    auto& zone = addStretch(weather, "Gust zone", heights).add<WindZoneTrigger>();
    zone.maxNumberOfBlow = gusts;
    zone.windDuration = duration;
    zone.intervalMin = 12;
    zone.intervalMax = 15;

    Object& signs = weather.addChild("Wind signs");
    // The first ribbon lies 12 below the zone, so the pair meets it before the wind can start. The
    // second is thicker, lies deeper and runs the other way.
    addWindRibbon(signs, beside(0, heights.min - 12, 6), 16, 0.3f);
    addWindRibbon(signs, beside(0, heights.min + 8, 22), 26, -0.2f);
    signs.add<WindZoneEffect>();
}

/// The steady blow on both sides of the stairs, and the lee that they stand in.
void addTopBlow(Object& weather) {
    constexpr float middle = (world::snowFalling + world::stormEnd) / 2, height = world::stormEnd - world::snowFalling;
    Object& blow = weather.addChild("Top blow", beside(0, middle, 22));
    // The box is as long as the zone is high across the flow, and 620 deep along it. At 400 a
    // second for 0.9 seconds, about 360 streaks are alive.
    auto& streaks = attachStream(blow, "snow/ray", {height, 30, 620}, 170, 0.9f);
    streaks.rate = 400;
    streaks.startSize = {0.7, 1.6};
    streaks.stretch = 0.09f;
    streaks.startColor.a = 0.4f;
    streaks.material.tintColor.a = 1;
    blow.add<TopWindStrong>();

    Object& lee = weather.addChild("Lee of the stairs", beside(0, middle - 25, 1));
    auto& shield = lee.add<TopBuildingWindSheild>();
    // The bow is 40 taller than the zone and centred 25 below its middle, so it reaches from 45
    // below snowFalling to 5 below stormEnd.
    shield.movingDustRdr = addBow(lee, "snow/wind_band", 33, height + 40, 9, 13);
    shield.movingDustRdr->material.color = rgb(0xffa060, 0.2f);

    Object& eddies = weather.addChild("Eddies");
    for (int i = 0; i < 6; ++i) {
        // Eddies alternate between left and right, 45 apart in height, just inside the edge of the
        // downdraughts, which begin 60 out.
        const Vec3 at = beside(i % 2 ? 58 : -58, world::snowFalling + 10 + 45.f * i, 14);
        Object& eddy = eddies.addChild("Eddy", at);
        // The tilt sits on an inner child, so the outer object can spin about its own y axis
        // without losing it.
        addBow(eddy.addChild().setLocalEuler(facingPlay), "snow/wind_band", 14, 27, 10, 8).material.color.a = 0.3f;
        auto& spin = eddy.add<RotatingXYZ>();
        spin.rotateAxis = RotatingXYZ::AXIS::Y;
        spin.speed = i % 2 ? 260 : -260;
    }
    eddies.add<WindZoneEffect>();
}

void addSlowZones(Object& weather) {
    Object& zones = weather.addChild("Slow zones");
    for (const float circle : {world::circle1, world::circle2}) {
        // Both practice flights stand largely within these bands, so the climb slows where the
        // stairs are taught.
        addStretch(zones, "Heavy air", {circle + 30, circle + 130}).add<SlowModTrigger>().upSpMod = 0.7f;
    }
    // Far from the stairs the air holds the pair below the top blow, which would otherwise sweep it away for good.
    for (const float side : {-1.f, 1.f}) {
        const Range heights{world::snowFalling - 40, world::stormEnd};
        // Each strip is 2000 wide and centred 1060 out, so it covers 60 to 2060 and leaves a free
        // column of 120 around the stairs. The negative factor turns the climb into a descent.
        addStretch(zones, "Downdraught", heights, 2000, side * 1060).add<SlowModTrigger>().upSpMod = -0.7f;
    }
    zones.add<SnowSlowModTriggerManager>();
}

SpriteRenderer& addStarLight(Object& star, std::string_view name, float width, Color color) {
    return addTurnedSprite(star, name, "common/glow", {.width = width, .color = color, .blend = Blend::Additive});
}

/// What a star carries through the snow. Returns its climb light.
Object& addStarWarmth(Object& body, bool isA) {
    // This cancels the scale of the body, so the widths below hold whatever the star's size: at a
    // scale of 2 the gear gets 0.5. It reads x alone, so the scale must be uniform and not zero.
    Object& star = body.addChild("Snow gear").setLocalScale(1 / body.localScale().x);
    // A pocket of dark air, without which a white star has no outline against the snow.
    auto& pocket = addSprite(star, "Clearing", "common/spark", {.width = 44, .color = rgb(0x101c38), .order = -1});
    pocket.material.color.a = 1.6f;
    pocket.object().add<SnowNightMask>();

    auto& glow = addStarLight(star, "Warm light", 7, rgb(0xd06c1c));
    glow.material.blend = Blend::Alpha;  // added to the blue of the storm, amber would turn white
    glow.material.color.a = 0.7f;
    // The centre needs a reference to this light, so the light is made first.
    Object& warmth = glow.object();
    warmth.add<SnowCharWarmLightManager>().Char1 = isA;
    addStarLight(star, "Warm centre", 3, amber.withAlpha(0)).object().add<CharSnowLightCenter>().mySnowLight = warmth;

    Object& guard = star.addChild("Wind shield");
    auto& shield = guard.add<CharacterWindSheild>();
    shield.isATr = isA;
    shield.parentTr = star;
    // Both bows take their shape from this reach. The tips lie at 1.1 reaches behind the apex,
    // slightly past the star's centre, so the shield wraps round the windward half.
    const float reach = isA ? 7.5f : 5.5f;
    shield.movingDustRdr = addBow(guard, "snow/wind_band", reach, reach * 2.9f, reach * 1.1f, reach * 0.55f);
    shield.outlineRdr = addBow(guard, "snow/ray", reach, reach * 2.9f, reach * 1.1f, 1.2f);
    shield.movingDustRdr->material.color = amber.withAlpha(0.4f);
    shield.outlineRdr->material.color = paleGold.withAlpha(0.4f);

    return addStarLight(star, isA ? "Char1SnowLight" : "Char2SnowLight", 4, amber.withAlpha(0.12f)).object();
}

}  // namespace

// The rider starts at the camera's x and z and keeps its own y, which sets its depth. The camera
// must exist before this is called.
Object& addCameraRider(Object& parent, std::string_view name, float y) {
    const Object& camera = Utility::CamTr();
    Object& rider = parent.addChild(name, {camera.x(), y, camera.z()});
    rider.add<FollowCamera_2>();
    return rider;
}

ParticleSystem& attachFlakes(Object& object, Vec3 box, float rate, Range size, Picture picture) {
    // A flake falls about 4.5 * 7 = 31 units in its life. The values set below replace those of
    // the stream, such as its speed spread.
    auto& flakes = attachStream(object, picture, box, -4.5f, 7);
    flakes.rate = rate;
    // With lives of 7 seconds this allows about 228 flakes a second; the densest layer here uses
    // 130.
    flakes.maxParticles = 1600;
    flakes.speedSpread = 0.7f;
    flakes.startVelocity = {-0.8f, 0, 0};
    flakes.startSize = size;
    flakes.startAngle = {0, 60};
    return flakes;
}

MeshRenderer& addBow(Object& shield, Picture picture, float apex, float height, float sag, float thickness) {
    constexpr int segments = 24;
    auto& bow = shield.addChild("Bow").add<MeshRenderer>();
    bow.material = {.picture = picture, .blend = Blend::Additive, .repeats = true};
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / segments, t = 2 * along - 1;
        // A parabola with its apex at t = 0 and its tips at apex - sag. An eddy with apex 14,
        // height 27 and sag 10 has tips at x = 4, 13.5 above and below the middle.
        const Vec3 point{apex - sag * t * t, t * height / 2, 0};
        // The normal of the parabola at t, so the band keeps its thickness where it bends.
        const Vec3 outward = Vec3{height / 2, 2 * sag * t, 0}.normalized() * thickness / 2;
        // The value passed to smooth is 0 at the tips and reaches 1 halfway to the apex, so the
        // ends melt away.
        const Color color = white.withAlpha(smooth(2 * (1 - std::abs(t))));
        bow.mesh.vertices.push_back({point - outward, {along, 0}, color});
        bow.mesh.vertices.push_back({point + outward, {along, 1}, color});
    }
    stitch(bow.mesh);
    return bow;
}

Template windStreak() {
    return {"Wind streak", [](Object& streak) {
                auto& trail = streak.add<TrailRenderer>();
                trail.material.picture = "snow/ray";
                trail.material.blend = Blend::Additive;
                trail.time = 0.3f;
                trail.width = {{0, 1}, {1, 0.5f}};
                trail.color = {{0, white}, {1, white}};
                streak.add<WindTrailMove>();
            }};
}

void addWindDirector(Object& root) {
    Object& director = root.addChild("SnowLevelManager");
    director.add<SnowLevelManager>().windTrailPrefab = windStreak();
    director.add<SnowLevelCircleManager>();
}

void addWeather(Object& root) {
    addWindDirector(root);
    Object& weather = root.addChild("Weather");
    // The mark hangs on the root, not under the weather, so it stays apart from the object that it
    // ends.
    weather.add<AutoDisable>().destroyMark = root.addChild("End of the weather", beside(0, world::stageVI + 250));
    addBlizzard(weather);
    addSnowfall(weather);
    addWindClouds(weather, /*strong=*/false);
    addWindClouds(weather, /*strong=*/true);
    addWindLines(weather);
    addStormLight(weather);

    // The zones grow harsher on the way up, from one gust of 1 second to two gusts of 2 seconds.
    addGustZone(weather, {8560, 8760}, 1, 1);
    addGustZone(weather, {8980, 9120}, 1, 1.5f);
    addGustZone(weather, {9480, 9800}, 2, 2);
    addTopBlow(weather);
    addSlowZones(weather);

    // Both stars must exist by now. Each gets one more component on the climb light that the call
    // returns, and B's light is also enlarged.
    addStarWarmth(Utility::GetATr(), /*isA=*/true).add<Char1SnowLight>();
    addStarWarmth(Utility::GetBTr(), /*isA=*/false).setLocalScale(9).add<SnowLvStarLight>();
}

}  // namespace lirrow::snow
