#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// Fills the pools that salvos and bursts draw on.
class MeteorPoolInitialization : public Behaviour {
public:
    Template crumblePrefab, smallPrefab, largePrefab;

private:
    void onStart() override;
};

/// Sends salvos of pooled meteors from above the camera, while that is in its band (its object's z scale).
class MeteorGenerator : public Behaviour {
public:
    std::vector<Template> meteorPrefab;
    std::vector<int> meteorCountMin, meteorCountMax;  ///< per template and salvo; the upper bound is left out
    float originOffSetMax = 0;                        ///< the sideways scatter within a salvo
    float directionOffSetMax = 0.7f;
    float durationMin = 1, durationMax = 10;  ///< seconds between salvos
    float speed = 10;
    float triggerHeight = 150;

private:
    void onStart() override;
    void onFrame() override;
    void onDrawOutlines() override;
    void CreateMeteor();
    void drop(const Template& prefab, float shift, float lean) const;

    static constexpr float salvoShiftMax = 40;
    float timer = 0;
};

/// Star A grows in the revival only after star B has been struck, which a careful player could prevent. So from its
/// object's height to the breaking point, this sends meteors at star B from its open side until that has happened.
class AimedMeteors : public Behaviour {
public:
    Template meteorPrefab;

private:
    void onStart() override;
    void onFrame() override;
    void aim() const;

    static constexpr float flightTime = 1.6f, pause = 2.2f, speed = 45, slant = 1.5f;
    float ungrownScale = 0, timer = 0;
};

/// A ruin that sheds a falling stone now and then while the camera is near.
class BuildingCrumbles : public Behaviour {
public:
    Template crumbleTr;  ///< carries a `MeteorMovement`
    float startFallRange = 100;
    float createTime = 5, randomRangePercent = 0.8f;
    float createOffSet = 5;

private:
    void onFrame() override;
    void CreateCrumble();

    float timer = 0;
};

}  // namespace lirrow
