#pragma once

#include <array>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

// Scenery that keeps up with the pair or the camera.

namespace lirrow {

/// A landscape that is dragged along once the pair strays too far to a side; or a mountain that the climb reveals.
class BackgroundBoundary : public Behaviour {
public:
    float followdistant = 550;
    float Xdiff = 0;  ///< how far the middle of the pair is to a side
    bool Mountain = false;
    float fadeheight = 2300;  ///< a mountain changes only while the camera is above this

private:
    void onStart() override;
    void onFrame() override;
    void FadeMountain();

    static constexpr float mountainFoot = 2330, mountainFadeLength = 30;
    std::array<Ref<Object>, 2> playerTr;
    Color myColor;
    float myAlpha = 0;
};

/// Held beside the pair while that is far to the right, and slowly falling behind.
class BackGroundFollow : public Behaviour {
public:
    std::array<Ref<Object>, 2> playerTr;
    float DifferValue = 120;  ///< the gap at which it stops falling behind
    float tempDiffer = firstGap;

private:
    void onFrame() override;

    static constexpr float firstGap = 80, followsBeyond = 130;
};

/// Drifts to and fro between two bounds, measured from where it starts.
class CloudFloat : public Behaviour {
public:
    float leftBound = 0, rightBound = 0;
    float floatingSpeed = 3;

private:
    void onStart() override { originalX = object().x(); }
    void onFrame() override;

    float direction = 1, originalX = 0;
};

/// Follows a share of the camera's sideways motion, and comes round again when it is left behind.
class WarpupBackground : public Behaviour {
public:
    float distanceRatio = 0;

private:
    void onStart() override { TakeOrigins(); }
    void onFrame() override;
    void TakeOrigins();

    static constexpr float screenWidth = 200;
    float myOr = 0, cameraOr = 0;
};

/// Comes round again when the camera leaves it behind; the deeper it lies, the later.
class SimpleWrapUp : public Behaviour {
    void onStart() override;
    void onFrame() override;

    static constexpr float screenWidthDefualt = 300;
    float screenWidth = screenWidthDefualt;
};

/// Copies its target's motion along one axis: the last of those that are locked.
class LockRelativePos : public Behaviour {
public:
    Ref<Object> targetTr;
    bool lockX = false, lockY = false, lockZ = false;

private:
    void onStart() override;
    void onFrame() override;

    Vec3 myOriginalPos, targetOriginalPos;
};

/// Keeps its object turned, however its parents turn.
class FacingScreen : public Behaviour {
public:
    bool Lv3 = false;  ///< toward the foot of the world
    bool Lv4 = false;  ///< toward the camera; goes before `Lv3`

private:
    void onFrame() override;
};

/// Widens the view while star B is near a side of chapter I.
class ZoomOutAtBoundaryTre : public Behaviour {
    void onFrame() override;
};

}  // namespace lirrow
