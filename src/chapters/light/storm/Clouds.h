#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

class AudioContainer;

/// Lets the falling star that carries it flash in one cloud only.
class StarHitCloud : public Behaviour {
public:
    /// Flashes if `other` is a falling star that has not met a cloud yet.
    static void FlashOnce(const Object& other);

    bool usedUp = false;
};

/// A storm cloud that strikes star B, and rains itself out when it does.
class ClearDarkCloud : public Behaviour {
public:
    void ClearCould();

    bool isClear = false;
    bool clearable = true;  ///< by star B's touch
    float deadTimer = 15;   ///< how long it lives on once cleared

private:
    void onStart() override;
    void onTriggerEnter(Object& other) override;
    void onFrame() override;

    Ref<AudioContainer> thunderContainer;
};

/// The same in the shape of a drift of leaves.
class LeafRevive : public ClearDarkCloud {};

/// A white cloud that a falling star thins out for a while.
class ClearWhiteCloud : public Behaviour {
public:
    bool isCleared = false;
    float clearDuration = 60, disappearingTime = 1, reappearingTime = 10;
    float standardBrightness = 0.3f, brightnessMin = 0;

private:
    void onStart() override { brightness = standardBrightness; }
    void onTriggerEnter(Object& other) override;
    void onFrame() override;

    float brightness = 0, clearTimer = 0;
};

/// Strikes the stars inside it at random. The third strike that lands brings on the fall.
class Nubula : public Behaviour {
public:
    Ref<Object> bTr;
    int threholdHitTimes = 3;
    float flashRate = 0.3f;  ///< strikes per second and star
    int hitTimes = 0;

private:
    void onStart() override;
    void onTriggerStay(Object& other) override;
    void onFrame() override;

    float highestLine = 0;  ///< star B can't get past this before the fall
    bool hitOver = false;
};

class CloudMoving : public Behaviour {
public:
    float speed = 0;  ///< along x

private:
    void onFrame() override { object().move(xAxis * (speed * Time::delta())); }
};

/// Emits white from the fall on.
class RedCloudChangeToWhite : public Behaviour {
    void onFrame() override;

    bool changed = false;
};

/// Only marks a red cloud.
class RedCloudTurnWhite : public Behaviour {};

/// Slows the stars inside it.
class SnowyCloudSlowDown : public Behaviour {
    void onTriggerStay(Object& other) override;
};

/// Makes its particles faint.
class WhiteCloudTransparancy : public Behaviour {
    void onStart() override;
};

}  // namespace lirrow
