#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace lirrow {

/// A spot that star B flies to when it comes near. It then switches itself off.
class IntentionTarget : public Behaviour {
public:
    enum class CONDITION {
        NONE,
        DIVE_ONLY_WHEN_CLOSE,  ///< from above, only while star A is near
        ONLY_GOING_UP,
    };

    float range = 20;
    float time = 5;  ///< star B gives up after this long
    CONDITION myCondition = CONDITION::NONE;
    float speed = 0;  ///< the least speed; 0 for the usual one

private:
    void onStart() override;
    void onFrame() override;
    void onDrawOutlines() override;
    bool conditionHolds() const;

    Ref<Object> aTr, bTr;
};

/// Calls star B from afar, once, when it has passed the height of the child "Start".
class ParamaidIntention : public Behaviour {
private:
    void onStart() override;
    void onFrame() override;

    Ref<Object> bTr, startPoint;
};

}  // namespace lirrow
