#pragma once

#include "chapters/late/snow/stairs/Circles.h"

namespace lirrow {

/// A small star that follows star A, then star B, and then makes for a station. Its particles are its trail.
class StationStar : public Behaviour {
public:
    enum class STATE { NONE, TOFROZEN, FROZEN, DEFROZEDRISE, RECHARGING, FOLLOWING_1, FOLLOWING_2, RISING, STRUGGLE };

    STATE myState = STATE::NONE;
    bool ToFollow = false;
    bool LastStairStar = false;  ///< its arrival ends the blizzard

protected:
    void onStart() override;
    /// Leaves `NONE` once `ToFollow` has been set for `waitChargeTime`.
    void Charge();
    void BeginFollowing();
    void Follow();
    void Move();
    void ArriveAtTop();
    void ShowTrail(bool shown);

    Ref<Object> myTopStationTarget;
    Vec3 direction_target;  ///< an offset, not a direction: the farther the goal, the faster the flight
    float waitChargeTime = 0;

    static constexpr float arrivalRange = 50;

private:
    virtual STATE StateAfterFollowing() { return STATE::RISING; }

    static constexpr float directionLerpRate = 1.2f, acc = 1, speedMax_Norm = 50, speedMax_Rising = 75;
    static constexpr float catchUpRange = 50, minFollowingTime = 2.5f, shineRange = 53;
    Vec3 direction_current = zAxis;
    float speed = 0, speedMax = speedMax_Norm, followingTimer = 0;
};

/// Rises by itself, or waits frozen for a touch, and pushes the pair on while it flies with it.
/// Thawed while the wind blows, it goes back to its floor afterwards and freezes again.
class SnowRisingStar : public StationStar {
public:
    Ref<Object> myTargetSnowFloor;   ///< optional; carries a tower symbol
    float SnowRisingStarSpeed = 15;  ///< runs down while it freezes
    float FlyToStationHeight = 10400;
    bool BeginWithFrozen = false;

private:
    void onStart() override;
    void onFrame() override;
    STATE StateAfterFollowing() override;
    void StateStep();
    void Drift();
    void StayInIce();
    void Freeze();
    void Thaw();
    void ReturnToFloor();
    void UpBoost();
    bool IsByFloor(const Object& what) const;

    static constexpr float upSpeedBoostMax = 20, upSpeedBoostAc = 20, upBoostRange = 10;
    static constexpr float freezingSpeed = 15, noticeRange = 20, touchRange = 10, floorRange = 60;
    static constexpr float A = 0.01f, w = 3;  ///< of its vibration
    float StormStartMark = 0, Lv4ToLv5Mark = 0;
    float upSpeedBoost = 0, RandomReduceSpeed = 0;
    int RandomShake = 0;
    float originHaloAlpha = 0, myHaloAlpha = 0, myIceAlpha = 0;
    bool Defroze = false;       ///< thawing in the wind
    bool FrozedFollow = false;  ///< thawing for good
    Ref<SpriteRenderer> halo;
    std::vector<Ref<SpriteRenderer>> ice;
};

/// Shows on a stair while that is lit. Once sent off, it flies to the station of its height.
class SnowStairStar : public StationStar {
public:
    Ref<Object> myStair;

private:
    void onStart() override;
    void onFrame() override;
    void Rest();
    void Rise();

    Ref<Object> myMidStationTarget, myBotmStationTarget;
    CircleMarks marks;
    bool myCircleStatus = false;
    float alpha = 0;
};

/// Sends its stair star off once the stair is fully lit.
class SnowStairStarRelease : public Behaviour {
public:
    bool waitsForCalm = false;  ///< and not before the blizzard is over

private:
    void onFrame() override;
};

}  // namespace lirrow
