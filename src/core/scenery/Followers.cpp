/*
 * Moves, wraps, fades or turns scenery each frame by where the two stars or the camera are.
 * Several components note a starting position or colour in onStart and work from it afterwards.
 * The two wrapping ones share comeRound, which carries an object across the camera.
 */
#include "core/scenery/Followers.h"

#include "core/Utility.h"
#include "core/camera/CameraManager.h"

namespace lirrow {
namespace {

float middleX(const std::array<Ref<Object>, 2>& stars) { return (stars[0]->x() + stars[1]->x()) / 2; }

/// Moves an object that is more than `reach` to one side of the camera over to the other side.
bool comeRound(Object& object, float reach) {
    // With a reach of 200 and the camera at 0, an object at -210 jumps by 400 to 190. The result
    // tells the caller whether it moved.
    const float x = object.x(), cameraX = Utility::CamTr()->x();
    const float jump = x < cameraX - reach ? 2 * reach : x > cameraX + reach ? -2 * reach : 0;
    if (jump != 0) object.setX(x + jump);
    return jump != 0;
}

}  // namespace

void BackgroundBoundary::onStart() {
    playerTr = {Utility::GetATr(), Utility::GetBTr()};
    if (Mountain) myColor = object().get<SpriteRenderer>().color;
}

void BackgroundBoundary::onFrame() {
    const float centre = middleX(playerTr);
    // Measured before the landscape is moved; BlackFadeFollow reads it too.
    Xdiff = std::abs(centre - object().x());
    if (Mountain) {
        FadeMountain();
    } else if (Xdiff > followdistant) {
        // The sign of the centre picks the side: with a distance of 550, a centre of 600 puts the
        // landscape at 50, and -600 at -50.
        object().setX(centre < 0 ? centre + followdistant : centre - followdistant);
    }
}

void BackgroundBoundary::FadeMountain() {
    object().get<SpriteRenderer>().color = myColor.withAlpha(myAlpha);
    if (Utility::CamTr()->z() <= fadeheight) return;
    const bool isFading = myAlpha >= 0 && myAlpha < 1;
    // Star A at z 2345 gives (2345 - 2330) / 30 = 0.5. A value below 0 is clamped to 0 and fading
    // resumes in the next frame; once it reaches 1, the mountain stays visible even if the star
    // sinks again.
    myAlpha = isFading ? (playerTr[0]->z() - mountainFoot) / mountainFadeLength : clamp01(myAlpha);
}

void BackGroundFollow::onFrame() {
    const float centre = middleX(playerTr);
    if (centre <= followsBeyond) {
        tempDiffer = firstGap;
        return;
    }
    const float DistX = centre - object().x();
    // The gap widens by one unit per second, so beside a resting pair it takes 40 seconds to go
    // from 80 to 120.
    if (std::abs(DistX) < DifferValue) tempDiffer += Time::delta();
    object().setX(DistX > 0 ? centre - tempDiffer : centre + tempDiffer);
}

void CloudFloat::onFrame() {
    constexpr float turningMargin = 1;
    const float left = originalX - leftBound, right = originalX + rightBound;
    float x = object().x();
    // It moves only strictly between the bounds. The margin turns it one unit early, so that a
    // step does not carry it past a bound, where it would stop.
    if (x > left && x < right) object().setX(x += floatingSpeed * Time::delta() * direction);
    const bool headsRight = floatingSpeed * direction > 0;
    if (headsRight ? x >= right - turningMargin : x <= left + turningMargin) direction = -direction;
}

void WarpupBackground::onFrame() {
    object().setX(myOr + (Utility::CamTr()->x() - cameraOr) * distanceRatio);
    // The position is worked out from the origins, so after a jump they must be taken anew, or the
    // next frame would undo it.
    if (comeRound(object(), screenWidth)) TakeOrigins();
}

void WarpupBackground::TakeOrigins() {
    myOr = object().x();
    cameraOr = Utility::CamTr()->x();
}

// Read once at the start: an object at y -150 gets 300 + 200 = 500.
void SimpleWrapUp::onStart() { screenWidth = screenWidthDefualt - object().y() * 4 / 3; }

void SimpleWrapUp::onFrame() { comeRound(object(), screenWidth); }

void LockRelativePos::onStart() {
    myOriginalPos = object().position();
    targetOriginalPos = targetTr->position();
}

void LockRelativePos::onFrame() {
    if (!lockX && !lockY && !lockZ) return;
    // Measured from the starting positions, not added up by frame, so no error builds up.
    const Vec3 offset = targetTr->position() - targetOriginalPos;
    object().setPosition(myOriginalPos + scaled(offset, lockZ ? zAxis : lockY ? yAxis : xAxis));
}

void FacingScreen::onFrame() {
    if (Lv4) {
        object().setRotation(Rotation::looking(yAxis, zAxis));
    } else if (Lv3) {
        object().lookAt({0, 0, 1});
    }
}

void ZoomOutAtBoundaryTre::onFrame() {
    constexpr float left = -260, right = 360, top = 540, holdSeconds = 2;
    const Vec3 starB = Utility::GetBTr()->position();
    // At x 400 star B triggers this at z 500, but no longer at 540.
    if ((starB.x > right || starB.x < left) && starB.z < top) CameraManager::ZoomOut(holdSeconds);
}

}  // namespace lirrow
