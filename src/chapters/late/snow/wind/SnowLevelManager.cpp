/*
 * Steps the storm's wind once a frame: gusts pass from warning to blowing to dying away, the wind
 * swings between left and right, and a steady blow meets the pair near the top. Blow only files a
 * request in static state, and onFrame works through it. The order there matters, since the gust
 * and direction steps read the midpoint computed first, and the wind speed follows the gust state.
 * Gusts act through speeds that are added to the stars' positions, and these must decay to zero
 * before another gust can start.
 */
#include "chapters/late/snow/wind/SnowLevelManager.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/stairs/Circles.h"
#include "chapters/late/snow/stairs/Stairs.h"
#include "chapters/late/snow/stairs/Symbols.h"
#include "core/camera/CameraManager.h"
#include "core/shared_state/FrontEnd.h"

namespace lirrow {

using namespace snow;
using Utility::Approach;
using enum SnowWind::BLOW_STATE;
using enum SnowWind::DIRECTION;

namespace {

bool gameBeganAfterBlizzard() {
    using enum ChapterStart::TESTINGLEVEL;
    return ChapterStart::_TestLevel >= QUIET_SNOW && ChapterStart::_TestLevel < Credit;
}

}  // namespace

void SnowLevelManager::Blow(float t, float preTime, bool blockable) {
    _blockable = blockable;
    _preTime = preTime;
    if (blowState == NONE && (directionState == LEFT || directionState == RIGHT)) blowState = TO_PRE;
    // The longer time wins, so a request during a gust can lengthen it: with 1 second left, t = 3
    // leaves 3, while t = 0.5 changes nothing.
    _blowingTime = std::max(_blowingTime, t);
}

bool SnowLevelManager::NearFloor() {
    const auto marks = getObject("SnowCircles").getAllInChildren<SnowFloorMark>();
    return std::ranges::any_of(marks, [](const auto& mark) { return mark->NearFloor(); });
}

void SnowLevelManager::StaticValueInitialization() {
    windSpeed = windDirectionY = _blowingTime = 0;
    blowState = NONE;
    SnowBlizzardFinished = false;
    upDistMod = 1;
    SnowLevelActiveSymbol::SnowLevelTimeStop = false;
    SnowLevelCircleManager::StaticValueInitialize();
}

float SnowLevelManager::LeeOfStarB() { return Downwind() * (starB().x() - starA().x()); }

bool SnowLevelManager::SteersAgainstWind() {
    return BlowingRightward() ? CharacterManager::InputLeft() : CharacterManager::InputRight();
}

bool SnowLevelManager::SteersWithWind() {
    return BlowingRightward() ? CharacterManager::InputRight() : CharacterManager::InputLeft();
}

void SnowLevelManager::onStart() {
    centerMarkXpos = getObject("SnowPillarCenterMark").x();
    Circle3FallingMark = getObject("Circle3FallingMark").z();
    // Has to precede the check below, because it clears the SnowBlizzardFinished flag that the
    // check sets.
    StaticValueInitialization();
    // This scene streams in after the chapter start has been set up, and must not undo it.
    if (gameBeganAfterBlizzard()) SnowBlizzardFinished = SnowCircles::Circle3Unlocked = true;
}

/// A gust that nobody ends would hamper the steering of the next game.
void SnowLevelManager::onDisable() {
    blowState = NONE;
    windSpeed = _blowingTime = 0;
}

void SnowLevelManager::onFrame() {
    xPosMid = (starA().x() + starB().x()) / 2;
    GustStep();
    DirectionStep();
    WindSpeedStep();
    UpDistModManager();
    if (SnowCircles::Circle3Unlocked || inStage(STAGE::VI)) SnowBlizzardFinished = true;
}

void SnowLevelManager::GustStep() {
    switch (blowState) {
        case TO_PRE:
            preTimer = _preTime;
            blowState = PRE;
            break;
        case PRE: Warn(); break;
        case BLOW: Gust(); break;
        case TO_NONE: DieAway(); break;
        case NONE: break;
    }
    // Runs in every blow state, so that speeds left from a gust or from the top blow still carry
    // the stars while they decay.
    starA().move(xAxis * (a.blowAwaySp + blowAwaySpTogether) * Time::delta());
    starB().move(xAxis * (b.blowAwaySp + blowAwaySpTogether) * Time::delta());
    DrawStarBIntoShelter();
}

void SnowLevelManager::Warn() {
    if (hasRunOut(preTimer)) blowState = BLOW;
    WindTrailGenerateBothStars(3);
    CameraManager::Shake(1, 0.5f);
}

void SnowLevelManager::Gust() {
    CameraManager::Shake(3, 1);
    const bool spent = hasRunOut(_blowingTime);
    if (spent || DriftDownwind() > changeDirectionWidth || (!_blockable && HasPartedThePair())) blowState = TO_NONE;
    WindTrailGenerateBothStars(6);
    a.Pull(SteersAgainstWind());
    // Star B may stand almost 2 upwind of star A and still be covered: a lee of -1.5 holds out,
    // one of -3 does not.
    b.Pull(_blockable && LeeOfStarB() > -B_BLOWN_AWAY_OFFSET);
    Approach(blowAwaySpTogether, Downwind() * BLOW_AWAY_SP_TOGETHER_MAX, 10);
}

// Looks at the star farther downwind. The gap counts only while that star has a blown speed in the
// wind's direction, so distance alone does not end a gust.
bool SnowLevelManager::HasPartedThePair() const {
    const float lee = LeeOfStarB();
    const Grip& leeward = lee > 0 ? b : a;
    return leeward.blowAwaySp * Downwind() > 0 && std::abs(lee) > CharacterManager::upDist;
}

// Holding out restarts the timer, so the wind takes a star again only after BLOWN_AWAY_TIME
// without it: 0.2 s for star A, 0.5 s for star B. In between, the blown speed stays as it is.
void SnowLevelManager::Grip::Pull(bool holdsOut) {
    blownAwayTimer += Time::delta();
    if (holdsOut) {
        Approach(blowAwaySp, 0, BLOW_AWAY_DE_CONTROL);
        blownAwayTimer = 0;
    }
    if (blownAwayTimer >= BLOWN_AWAY_TIME) {
        Utility::LerpApproach(blowAwaySp, Downwind() * BLOW_AWAY_SP_MAX, BLOW_AWAY_AC_LERP_RATE);
    }
}

void SnowLevelManager::DieAway() {
    Approach(blowAwaySpTogether, 0, 10);
    // Star A keeps what the gust loses as a speed of its own.
    if (a.blowAwaySp != 0) CharacterManager::xSpeed[0] += std::copysign(BLOW_AWAY_DE * Time::delta(), a.blowAwaySp);
    // Has to follow the transfer above, which reads the sign of this speed. In a frame of 0.02 s,
    // 0.2 leaves here and joins xSpeed[0].
    Approach(a.blowAwaySp, 0, BLOW_AWAY_DE);
    Approach(b.blowAwaySp, 0, BLOW_AWAY_DE);
    if (a.blowAwaySp == 0 && b.blowAwaySp == 0 && blowAwaySpTogether == 0) blowState = NONE;
}

void SnowLevelManager::DrawStarBIntoShelter() {
    if (happens(1, Random::play)) bApproachOffsetWave = Random::play.between(-1, 1) * B_APPROACH_OFFSET;
    const float shelterX = starA().x() + Downwind() * B_APPROACH_OFFSET + bApproachOffsetWave;
    const bool sheltering = blowState == BLOW && SteersAgainstWind();
    // The wanted speed equals the distance to the shelter, so star B slows as it arrives. From 20
    // away it would be 20, which the limit below cuts to 15.
    Approach(bApproachAsp, sheltering ? B_APPROACH_SP_DIST_RATE * (shelterX - starB().x()) : 0, B_APPROACH_AC);
    Utility::LimitValue(bApproachAsp, -B_APPROACH_SP_MAX, B_APPROACH_SP_MAX);
    starB().move(xAxis * bApproachAsp * Time::delta());
}

void SnowLevelManager::WindTrailGenerateBothStars(float numPerSecond) const {
    for (const auto& [star, size] : {std::pair{&starA(), a.size}, std::pair{&starB(), b.size}}) {
        if (!happens(numPerSecond, Random::looks)) continue;
        windTrailPrefab.copy(star->position() - xAxis * Downwind() * size, {});
    }
}

void SnowLevelManager::DirectionStep() {
    const bool turning = directionState == TO_LEFT || directionState == TO_RIGHT;
    // Downwind gives the new side as soon as a turn begins, so the angle swings across: from -60
    // to 60 at 100 degrees a second takes 1.2 s.
    Approach(windDirectionY, -Downwind() * (turning ? NORMAL_WIN_DIRECTION : WindAngle()), TURNING_SP);
    if (turning && -Downwind() * windDirectionY >= NORMAL_WIN_DIRECTION) {
        directionState = BlowingRightward() ? RIGHT : LEFT;
        windChangeDirectionTimer = Random::play.between(WIND_CHANGE_TIME_MIN, WIND_CHANGE_TIME_MAX);
    } else if (!turning && ShouldTurn()) {
        directionState = BlowingRightward() ? TO_LEFT : TO_RIGHT;
    }
    fallTo(windChangeDirectionTimer, 0);
}

float SnowLevelManager::WindAngle() const {
    if (!Gusting()) return NORMAL_WIN_DIRECTION;
    if (starA().z() > Circle3FallingMark - toTopZoffSet) return topWindDirection;
    return blowState == PRE ? PRE_WIN_DIRECTION : MAX_WIN_DIRECTION;
}

/// The wind herds the pair toward the centre.
bool SnowLevelManager::ShouldTurn() const {
    // A turn waits until the gust has died away. Then a drift of 250 turns the wind at once, and
    // one between -200 and 200 turns it when the timer is out. At -250 the wind stays, since it
    // already pushes the pair toward the centre.
    if (blowState != NONE) return false;
    const float drift = DriftDownwind();
    return drift > changeDirectionWidth || (drift > -changeDirectionWidth && windChangeDirectionTimer <= 0);
}

void SnowLevelManager::WindSpeedStep() {
    if (SnowBlizzardFinished) return Approach(windSpeed, 0, 300);
    Approach(windSpeed, Gusting() ? 300 : 50, 100);
}

/// The top blow, which drives the pair back unless it keeps to the stairs.
void SnowLevelManager::UpDistModManager() {
    const float height = starA().z() - Circle3FallingMark;
    if (height > -topWarningZoffSet && !SnowBlizzardFinished) {
        WindTrailGenerateBothStars(1);
        CameraManager::Shake(1, 0.5f);
    }
    if (height <= 0 || SnowCircles::Circle3Unlocked || SnowBlizzardFinished || NearFloor()) {
        upDistMod = 1;
        return;
    }
    CameraManager::Shake(3, 1);
    for (Grip* grip : {&a, &b}) Approach(grip->blowAwaySp, Downwind() * TOP_BLOW_AWAY_SP, grip->topBlowAc);
    // Breaks off a running gust, keeps a new one or a turn from starting, and leaves the speeds to
    // DieAway, which wears them off once the pair is out of the blow.
    blowState = TO_NONE;
    CharacterManager::upSpeed[1] -= 50 * Time::delta();
}

}  // namespace lirrow
