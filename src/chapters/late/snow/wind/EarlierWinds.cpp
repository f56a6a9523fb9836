/*
 * Blows two winds that move the stars sideways and one that is only seen. A gust asked for through
 * StartBlowing() waits in a static flag until onFrame() starts Blow(), which pushes and carries
 * both stars frame by frame. The other two run by themselves, on the stars' heights or on timers.
 */
#include "chapters/late/snow/wind/EarlierWinds.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"

namespace lirrow {

using namespace snow;

namespace {

/// The share of the push that a star feels, by how its player steers.
float exposure(float downwind, bool left, bool right) {
    // Steering against the wind is tested first, so holding both ways gives 0, while no steering
    // gives 1.
    if (downwind > 0 ? left : right) return 0;
    return left || right ? 1.5f : 1;
}

}  // namespace

void WindGenerator::StartBlowing(float t) {
    blowingTime = t;
    startBlowing = true;
}

void WindGenerator::onStart() {
    windSheildTr->setParent(starA());
    windSheildTr->setPosition(starA().position());
}

void WindGenerator::onFrame() {
    if (std::exchange(startBlowing, false)) start(Blow(blowingTime));
}

Routine WindGenerator::Blow(float t) {
    start(Streaks(starA(), 2));
    start(Streaks(starB(), 2));
    co_await seconds(1);

    // Read once after the opening second, so a turn of the wind does not bend a gust under way.
    const float downwind = SnowLevelManager::windDirectionY < 0 ? 1 : -1;
    windSheildTr->setLocalEuler({90, downwind > 0 ? 180 : 0, 0});
    // Runs on after t is spent, until both speeds are exactly zero. They start at zero, so a t of
    // 0 skips the loop.
    for (Speeds speeds{}; t > 0 || speeds != Speeds{};) {
        if (!hasRunOut(t)) Push(speeds, downwind);
        Carry(speeds);
        co_await nextFrame();
    }
}

Routine WindGenerator::Streaks(Ref<Object> star, float duration) {
    while (duration > 0) {
        const float gap = Random::looks.between(0, 0.2f);
        co_await seconds(gap);
        duration -= gap;
        windTrailPrefab.copy(star->position(), {}, star);
    }
}

void WindGenerator::Push(Speeds& speeds, float downwind) {
    using Pair = CharacterManager;
    Speeds share{exposure(downwind, Pair::InputLeft(), Pair::InputRight()), 1};
    if (Pair::twoPlayerMod) share[1] = exposure(downwind, Pair::InputLeft2P(), Pair::InputRight2P());
    // With the wind towards +x, star A at 3 and star B at 5, the product is -2 and star B gets no
    // push. Equal x counts as sheltered too.
    if (downwind * (starA().x() - starB().x()) <= 0) share[1] = 0;  // in star A's lee
    for (const int i : {0, 1}) {
        speeds[i] += downwind * share[i] * acceleration[i] * Time::delta();
        Utility::LimitValue(speeds[i], -SP_LIMITE[i], SP_LIMITE[i]);
    }
}

void WindGenerator::Carry(Speeds& speeds) {
    starA().move(xAxis * speeds[0] * Time::delta());
    starB().move(xAxis * speeds[1] * Time::delta());
    for (float& speed : speeds) Utility::Approach(speed, 0, 30);
}

void BlowingWinds::onFixedStep() {
    starB().move(xAxis * blowingwindspeed * Time::delta());
    const float z = object().z();
    if (std::min(std::abs(starA().z() - z), std::abs(starB().z() - z)) < blowingwindRange) {
        Log::debug(format("{}", blowingwindspeed));
        riseTo(blowingwindspeed, blowingwindspeedMax, 10);
    } else {
        // The wind dies down by degrees, so star B still drifts a little after both stars have
        // left.
        Utility::Approach(blowingwindspeed, 0, 15);
    }
}

void RisingWind::onStart() {
    myPar = object().get<ParticleSystem>();
    myPar->emitting = false;
    AppearTimer = AppearTime;
    WaitAppeartime = Random::looks.in(pause);
}

void RisingWind::onFrame() {
    Log::debug(format("{} {}", WaitAppeartime, AppearTimer));
    if (!startEmit) fallTo(WaitAppeartime, 0);
    if (WaitAppeartime <= 0) {
        startEmit = true;
        // Drawn at once, or the next frame would find it still 0 and move the particles again. It
        // runs down only after this burst has ended.
        WaitAppeartime = Random::looks.in(pause);
        object().setPosition({starB().x() + Random::looks.between(-40, 40), 0, starB().z() - 50});
    }
    myPar->emitting = startEmit;
    if (!startEmit) return;
    AppearTimer -= Time::delta();
    if (AppearTimer > 0) return;
    AppearTimer = AppearTime;
    startEmit = false;
}

}  // namespace lirrow
