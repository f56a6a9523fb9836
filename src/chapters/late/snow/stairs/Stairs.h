#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A step of a chain that lights from the bottom up while a star stays above it. The top step wakes the tower symbol.
/// Its light is the child "NewSnowFloorLightCover".
class NewSnowStair : public Behaviour {
public:
    enum class STATE { DARK, TO_FULL, FULL, TO_DARK };

    Ref<Object> prevStair, nextStair;  ///< empty at the ends of the chain
    Ref<Object> myTowerSymbol;
    int myStairNumber = 1;  ///< of its note, from 1
    STATE myState = STATE::DARK;

    /// The zone has no upper bound.
    bool charWithinMyRect() const;

private:
    void onStart() override;
    void onFrame() override;
    void FollowTheStars();
    void LightByItself();
    void Pulse();
    void BecomeFull();

    static constexpr float chargeRangeX = 15, chargeRangeZ = 5, firstStairReach = 5, alphaSp = 1.5f;
    Ref<NewSnowStair> preStairScript, nextStairScript;
    Ref<SpriteRenderer> lightRdr;
    bool shineDone = false;
};

/// A column in which the top blow spares the pair, up to a little above the lowest dark stair under its parent.
class SnowFloorMark : public Behaviour {
public:
    bool NearFloor() const;

private:
    void onStart() override { stairScripts = object().parent().getAllInChildren<NewSnowStair>(); }
    void onFrame() override;

    static constexpr float WIDTH = 16, inactivatedStairZoffSet = 15;
    float lowestInactivatedStairZpos = 0;
    std::vector<Ref<NewSnowStair>> stairScripts;
};

/// The two marks of the older floors: each tells whether both stars are near it.
class LastSnowFloorMark1 : public Behaviour {
public:
    static inline bool NearFloor1 = false;

private:
    void onFrame() override;
};

class LastSnowFloorMark2 : public Behaviour {
public:
    static inline bool NearFloor2 = false;

private:
    void onFrame() override;
};

/// What is left of stairs that once turned.
class SnowStairSpin : public Behaviour {
public:
    Vec3 originalAngles;

private:
    void onStart() override { originalAngles = object().euler(); }
};

class SnowStairSpin1 : public Behaviour {};

}  // namespace lirrow
