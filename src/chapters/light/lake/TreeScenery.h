#pragma once

#include "chapters/light/lake/TreeLights.h"

namespace lirrow {

/// An emitter under a branch, which starts once the light has climbed far enough up that.
class TreeBranchParticleEmit : public Behaviour {
public:
    float enableThreshold = 1;  ///< a share of the branch's height
    float delay = 0;

private:
    void onStart() override;
    void onFrame() override;

    Ref<TreeBranch> myBranchScript;
};

/// A further mask of a tree, which fills when it is told to.
class EmergeCMask : public Behaviour {
public:
    bool beginlightup = false;
    Ref<Object> prevStar;  ///< carries the mask that fills first
    BrightMask mask;

private:
    void onStart() override;
    void onFrame() override;
    float RefillTime() const;
};

/// On a tree-top star: once that lights, lets the camera go and starts the tree's further masks and its sparks.
class TreeAnswersStar : public Behaviour {
    void onFrame() override;
};

/// Darkness that draws back upward, to keep its child "Bottom" above the branches that are lit.
class BlackMystMoveUp : public Behaviour {
    void onFrame() override;
};

/// Sends star B to itself, once, when that comes near.
class IntentionWorldtoScreen : public Behaviour {
public:
    float range = 20;
    float time = 5;  ///< how long star B tries
    float randomRange = 0;

private:
    void onStart() override;
    void onFrame() override;
    void onDrawOutlines() override;

    static constexpr float speedMin = 20, stopRange = 1;
    static constexpr Color gizmosColor{1, 0, 0, 0.5};
    Ref<Object> bTr;
};

}  // namespace lirrow
