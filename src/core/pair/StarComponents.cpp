/*
 * Gives the stars their outward life: glows on the side they steer to, a spinning skeleton, tinted
 * halos, and a hold on the y = 0 plane. Most of it is worked out per frame from the shared state
 * in CharacterManager, with is2P choosing which star's input or speed is read. UpdateParameters
 * and amongMeteors turn the chapter into the two factors from which SkeletonRotate derives its
 * spin.
 */
#include "core/pair/StarComponents.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/SnowWind.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;

/// How a skeleton turns at rest, and how much its star's speed adds.
struct Liveliness {
    float modBase = 1, speedPower = 1;
};

Liveliness amongMeteors(bool isB) {
    switch (Pair::Lv6Stage) {
        case Pair::LV6STAGE::ENTER: return isB ? Liveliness{0.7f, 0.7f} : Liveliness{};
        case Pair::LV6STAGE::FALL: return isB ? Liveliness{0.3f, 0.3f} : Liveliness{};
        case Pair::LV6STAGE::REVIVE: return isB ? Liveliness{1.2f, 1.2f} : Liveliness{2, 2};
        case Pair::LV6STAGE::DEATH: return {0.7f, isB ? 1 : 0.5f};
        default: return {};
    }
}

// Stages without a case get 1 and 1. In stage V the stars stay subdued until the blizzard is over.
Liveliness UpdateParameters(bool isB) {
    switch (Pair::gameStage) {
        case Pair::STAGE::III: return {1, 1.5f};
        case Pair::STAGE::IV: return {isB ? 1.2f : 1, 2};
        case Pair::STAGE::V: return SnowWind::SnowBlizzardFinished ? Liveliness{1, 1.2f} : Liveliness{0.7f, 0.7f};
        case Pair::STAGE::VI: return amongMeteors(isB);
        case Pair::STAGE::END: return {0.7f, 1};
        default: return {};
    }
}

void keepOnPlane(Object& star, std::string_view complaint) {
    if (star.y() == 0) return;
    star.setY(0);
    if (Application::isMacEditor()) Log::info(complaint);
}

}  // namespace

void CoreTilting::onStart() { myRdr = object().get<SpriteRenderer>(); }

void CoreTilting::onFrame() {
    const float bSpeedNow = Pair::xSpeed[Pair::b];
    // Without a second player star B has no keys to read, so its steering is taken from the change
    // in its speed: from 5 to 4 lights the left side, although it still moves right. bXsp must
    // therefore be updated after both tests.
    const bool left = !is2P ? Pair::InputLeft() : Pair::twoPlayerMod ? Pair::InputLeft2P() : bSpeedNow < bXsp;
    const bool right = !is2P ? Pair::InputRight() : Pair::twoPlayerMod ? Pair::InputRight2P() : bSpeedNow > bXsp;
    glow(*leftRdr, alphaLeft, left);
    glow(*rightRdr, alphaRight, right);
    bXsp = bSpeedNow;
}

void CoreTilting::glow(SpriteRenderer& side, float& alpha, bool steering) const {
    constexpr float ALPHA_MAX_MOD = 0.5f, ALPHA_AC = 1;
    // The goal is half the core's own alpha, so the glow fades with the core: 0.8 allows at most
    // 0.4.
    Utility::Approach(alpha, steering ? ALPHA_MAX_MOD * myRdr->color.a : 0, ALPHA_AC);
    side.color = myRdr->color.withAlpha(alpha);
}

void SkeletonRotate::onFrame() {
    // Eased, so a change of chapter does not make the spin jump. Without the flag speedMod stays 1
    // and the spin is steady.
    if (speedChangingAsExpression) Utility::Approach(speedMod, wantedSpeedMod(), 2);
    object().turn((rotateX ? -zAxis : yAxis) * (speed * speedMod * Time::delta()));
}

float SkeletonRotate::wantedSpeedMod() const {
    const auto [modBase, speedPower] = UpdateParameters(is2P);
    const float eagerness = is2P && Pair::AIState == Pair::AISTATE::INTENT ? 0.5f : 0;
    // In stage III at speed 10 this is 0.7 + 0.03 * 10 * 1.5 = 1.15, which turns 80 degrees a
    // second into 92. Star B adds 0.5 while it has a target.
    return 0.7f * modBase + 0.03f * (is2P ? Pair::bSpeed : Pair::aSpeed) * speedPower + eagerness;
}

void StarHalo::onAfterFrame() {
    // The less red the hue, the colder it counts: red 0.5 gives 0.5, which cuts green to 0.84 of
    // its value. With whitens the same number scales the alpha, so a fully red hue adds no white.
    const float coldness = 1 - hue->color.r;
    const Color throughAir = hue->color * Color{1, 1 - 0.32f * coldness, 1};
    const float alpha = strength * life->color.a;
    object().get<SpriteRenderer>().color = whitens ? white.withAlpha(alpha * coldness) : throughAir.withAlpha(alpha);
}

void FixCharYPos::onStart() {
    aTr = Utility::GetATr();
    bTr = Utility::GetBTr();
}

void FixCharYPos::onFrame() {
    keepOnPlane(*aTr, "Char 1 y != 0");
    keepOnPlane(*bTr, "Char 2 y != 0");
}

}  // namespace lirrow
