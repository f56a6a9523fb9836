/*
 * Runs the later controllers through one frame sequence in DancingController::onFrame(), which
 * they vary by overriding how steering is read, how star B accelerates, whether it dances and how
 * the glow is set. Star A is steered first and the choice kept in steeringSide; the heights
 * follow, then star B's sideways move, which is left out while flags.isSearching holds. The glow
 * comes next, then hits, snow and the end sequence, whose requests wait for the following frame.
 * MirroredController adds two images, whose entries in glows must follow those of the stars, and
 * eases the faint factor that dims the glow and limits star B's rise.
 */
#include "legacy/controllers/TouchControllers.h"

#include "core/Utility.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/shared_state/EarlyGame.h"
#include "engine/render/Screen.h"
#include "legacy/controllers/FadeBoundary.h"

namespace lirrow {
namespace {

// The last rise, by the height that is left to the end point
constexpr float rangeShrinkingStartPoint = 1000, loseControlPoint = 300, rangeMergePoint = 100;
constexpr float mergeRange = 0.5f, endAttractiveAc = 12;

constexpr float controlBrigntnessModMin = 0.1f, controlBrightnessModLerpRate = 7.5f, controlReleasedTime = 0.1f;
constexpr float brightnessFaintMod_Min = 0.1f, faintRate = 1;

/// Far beyond any speed cap within a frame, yet finite.
constexpr float haughtyAcMax = 1e5f;

}  // namespace

void DancingController::onStart() {
    EarlierController::onStart();
    for (const auto star : {aTr, bTr}) AssignBrightnessHolders(star);
}

void DancingController::onFrame() {
    measure();
    HorizontalControl();
    VerticalMovement();
    if (!flags.isSearching) NPCHorizontalMovement();
    if (isClose()) flags.isSearching = false;
    SphereBrightness();
    GetHit();
    SnowEffectManager();
    EndGameManager();
}

float DancingController::sideOfScreen(float x) {
    // On a screen 1080 wide the middle is 540: x below 539 is left, above 541 right, and the band
    // between steers neither way.
    const float middle = std::floor(Screen::width() / 2);
    return sideOf(x<middle - 1, x> middle + 1);
}

float DancingController::touchSide() {
    return Input::touches().empty() ? 0 : sideOfScreen(Input::touches()[0].position.x);
}

float DancingController::readSteering() {
    return sideOf(keySide() < 0 || touchSide() < 0, keySide() > 0 || touchSide() > 0);
}

void DancingController::HorizontalControl() {
    easeEndSpeedMod();
    const bool rising = isAt(Ending::RISING);
    // In the last rise the player loses star A once star B is less than 300 below the end point;
    // the pull of 12 towards star B works throughout that rise.
    const bool inControl = !rising || bTr->z() <= endPointTr->z() - loseControlPoint;
    steeringSide = inControl ? readSteering() : 0;
    steerA(steeringSide, endSpeedMod * currentSnowMod);
    if (rising) aSpeed += (xDiff > 0 ? -endAttractiveAc : endAttractiveAc) * Time::delta();
    if (isClose()) keepSpeedsApart();
    if (rising) shrinkRange();
    tetherAndMoveA();
}

void DancingController::shrinkRange() {
    const float heightLeft = endPointTr->z() - bTr->z();
    if (heightLeft >= rangeShrinkingStartPoint) return;
    // mergeRange is what remains of the length when the progress is 0; tetherAndMoveA() and
    // leashB() divide by the length, so it must not reach 0.
    distMax_h_actual = mergeRange + tuning.distMax_h * progress(rangeMergePoint, rangeShrinkingStartPoint, heightLeft);
}

bool DancingController::Elevating() const {
    const bool awake = !tuning.faints || charFaint::faintTimer > 0;
    const float height = bTr->z();
    // Only the first ground needs closeness, wakefulness and no hit, and it ends at maxZPos. The
    // others lift star B regardless: below minZPos before the end sequence, below the floor, or in
    // the last rise.
    return (isClose() && !flags.isHit && height < ConstellationLimits::maxZPos && awake) ||
           (isAt(Ending::NONE) && height < ConstellationLimits::minZPos) || isBelowFloor() || isAt(Ending::RISING);
}

void DancingController::VerticalMovement() {
    // Raised before GetHit() runs later in the frame, so flying too high costs a hit at once,
    // except in the last rise.
    if (bTr->z() > ConstellationLimits::maxZPos) flags.hittingInitial = true;
    accelerateStarB();
    // The factor scales the upward cap alone: at 0 it allows no rise, while sinking keeps its full
    // cap.
    capAndMoveB(brightnessFaintMod);
    climbA(isClose());
    tetherAndLiftA();
}

void DancingController::NPCHorizontalMovement() {
    pullB();
    press(bSpeed, sideOf(Input::held(Key::Z), Input::held(Key::X)), xDiff, endSpeedMod * currentSnowMod);
    if (isAt(Ending::NONE)) dragB();
    if (isAt(Ending::NONE) && !flags.isHit && dances()) danceB();
    // Comes after the rest, so that the sum of pull, keys, wake and dance is bounded.
    leashB();
    // Mirroring star A's speed in the last rise moves the two evenly about their midpoint.
    moveSideways(bTr, isAt(Ending::RISING) ? -aSpeed : bSpeed);
}

bool DancingController::steeringKeyReleased() {
    return std::ranges::any_of(std::array{Key::Left, Key::Right, Key::A, Key::D}, Input::wentUp);
}

/// Every release dims star A for a moment, so that each new press shows.
void DancingController::easeSteeringGlow(bool steering, bool released) {
    if (released) controlReleasedTimer = controlReleasedTime;
    // While the timer runs, star A heads for 0.1 even if another steering key is still held.
    const bool bright = steering && controlReleasedTimer <= 0;
    Utility::LerpApproach(controlBrightnessMod, bright ? 1 : controlBrigntnessModMin, controlBrightnessModLerpRate);
    if (controlReleasedTimer > 0) controlReleasedTimer -= Time::delta();
}

void DancingController::SphereBrightness() {
    easeSteeringGlow(keySide() != 0, steeringKeyReleased());
    easeDimming();
    shine(heartbeat() * brightnessFaintMod, controlBrightnessMod);
}

CharControlEnergy::CharControlEnergy()
    : DancingController(Flags::of<OwnFlags>(), {.pull = attracted, .distMax_v = 2, .hitSpark = HitSpark::Always}) {}

CharControl_tutorial::CharControl_tutorial()
    : DancingController(Flags::of<OwnFlags>(), {.distMax_v = 2, .snowModSet = 0.3f, .endRenewsHit = true}) {}

void MirroredController::onStart() {
    DancingController::onStart();
    const auto coreOf = [](const Object& star) -> Color& {
        return star.child("Core").get<ParticleSystem>().material.tintColor;
    };
    const auto mirrored = [](Color color) { return color.withAlpha(color.a * mirrorBrightnessMod); };
    // Taken from star A's entry, so the base class must have filled glows first; shine() tints
    // with it later.
    parColor = glows[a].Trail->material.tintColor;
    for (const auto image : {a2Tr, b2Tr}) {
        AssignBrightnessHolders(image);
        glows.back().Trail->material.tintColor = mirrored(parColor);
        coreOf(image) = mirrored(coreOf(aTr));
    }
}

float MirroredController::readAllSteering(bool leftArrowAllowed, bool rightArrowAllowed) {
    if (Input::held(Key::Mouse0)) useCursor = true;
    const float pointerSide = useCursor && isWindowsPad ? sideOfScreen(Input::pointer().x) : 0;
    return sideOf(
        (leftArrowAllowed && Input::held(Key::Left)) || Input::held(Key::A) || touchSide() < 0 || pointerSide < 0,
        (rightArrowAllowed && Input::held(Key::Right)) || Input::held(Key::D) || touchSide() > 0 || pointerSide > 0);
}

void MirroredController::easeFaint() {
    // At half the faint time wakefulness is 0.5 and the target 0.1 + 0.9 * 0.5 = 0.55; a timer
    // below 0 counts as 0.
    const float wakefulness = std::max(0.f, charFaint::faintTimer / charFaint::faintTime);
    Utility::LerpApproach(brightnessFaintMod, brightnessFaintMod_Min + (1 - brightnessFaintMod_Min) * wakefulness,
                          faintRate);
}

ControlTest::ControlTest()
    : MirroredController(Flags::of<OwnFlags>(), {.distMax_v = 2,
                                                 .faints = true,
                                                 .hitSpark = HitSpark::AfterRest,
                                                 .restIsTimed = true,
                                                 .hitThinsBothStars = true}) {}

void ControlTest::onStart() {
    MirroredController::onStart();
    if (aojiao) tuning.bAcMax = haughtyAcMax;
}

float ControlTest::readSteering() { return readAllSteering(!FadeBoundary::LeftOut, !FadeBoundary::RightOut); }

void ControlTest::SphereBrightness() {
    // Must come first, since the base method multiplies the glow by the factor it eases.
    easeFaint();
    DancingController::SphereBrightness();
}

CharControl_upanddown2::CharControl_upanddown2()
    : MirroredController(Flags::of<EarlierFlags>(), {.aUpAc = 20,
                                                     .aUpKeyBoost = 2,
                                                     .snowLingersOnce = true,
                                                     .faints = true,
                                                     .hitSpark = HitSpark::AfterRest,
                                                     .restIsTimed = true,
                                                     .hitThinsBothStars = true}) {}

/// The older scripts may have widened the tether before the level began.
void CharControl_upanddown2::onStart() {
    tuning.distMax_h = distMax_h;
    MirroredController::onStart();
}

void CharControl_upanddown2::onFrame() {
    MirroredController::onFrame();
    EmitEnergy();
}

void CharControl_upanddown2::SphereBrightness() {
    easeSteeringGlow(steeringSide != 0, steeringKeyReleased() || Input::wentUp(Key::Mouse0));
    easeDimming();
    easeFaint();
    shine(heartbeat() * brightnessFaintMod, controlBrightnessMod, bEnergyBrightnessMod);
}

/// Whenever they meet, star A passes light to star B, which keeps it until they part.
void CharControl_upanddown2::EmitEnergy() {
    constexpr float angle = 135, glowRate = 0.5f, spent = 0.1f, fadeRate = 5;
    constexpr int sparks = 15;
    // energyTransitAlready holds the closeness of the frame before, so the flow is sent once on
    // meeting and not on each frame together.
    if (isClose() && !energyTransitAlready) {
        EmitEnergyFlow::Emit(*aTr, bTr, angle, sparks, 1, 1);
        EmitEnergyFlow::Emit(*a2Tr, b2Tr, angle, sparks, 1, 1);
    }
    energyTransitAlready = isClose();
    // Star B's glow grows at a rate of 0.5 and fades at 5, towards 0.1 and not to nothing.
    Utility::LerpApproach(bEnergyBrightnessMod, isClose() ? 1 : spent, isClose() ? glowRate : fadeRate);
}

}  // namespace lirrow
