#pragma once

#include "chapters/light/towers/StarPair.h"

namespace lirrow {

/// A lamp on a building: hidden, waiting with a dim flicker, or lit.
class Lights : public Behaviour {
public:
    enum class STATE { NONE, DARK, FULL };
    enum class TRIGGER { NONE, A, B, BOTH, EITHER };

    /// True of an empty list.
    static bool AllFull(const std::vector<Ref<Lights>>& lights);
    /// How bright a lamp in this state is.
    float alphaSet() const;
    bool isFull() const { return myState == STATE::FULL; }

    /// Lights it, with the next chime.
    virtual void ToFull();
    /// One frame of the countdown after which it goes dark.
    void ToFade();
    bool AisClose() const { return IsClose(charTr[0]); }
    bool BisClose() const { return IsClose(charTr[1]); }

    TRIGGER autoTrigger = TRIGGER::NONE;
    STATE myState = STATE::DARK;
    float triggerRange = 10, triggerYRange = 30;
    bool isWavering = true;
    bool autoFading = false;    ///< goes dark again when its stars leave
    bool rotationLock = false;  ///< keeps facing the camera however its parent turns

private:
    void onCreate() override;
    void onFrame() override;
    void Shine();
    bool IsClose(const Object& star) const;
    bool IsTriggered() const;

    static constexpr float alphaAc = 1, wakingAc = 0.1f;
    static constexpr float alphaSinA = 0.2f, alphaSinW = 5;
    static constexpr float autoFadeDelay = 0.5f;
    StarPair charTr;
    Ref<SpriteRenderer> myRdr;
    float alphaBase = 0, alphaSinMod = 0, phi = 0, fadeTimer = 0;
};

/// A glow that slowly follows the lamp on its parent.
class DarkLightHalo : public Behaviour {
    void onStart() override;
    void onFrame() override;

    Ref<Lights> lightScript;
    Ref<SpriteRenderer> myRdr;
    float alpha = 0;
};

/// Lights its own lamp once star A's and star B's are both lit.
class LightsForTwoManager : public Behaviour {
public:
    Ref<Object> aLightTr, bLightTr;
    bool isConjugated = false;  ///< both must be held at the same moment
    bool isActivated = false;

private:
    void onFrame() override;
};

/// With two players, lights every lamp under it that star A has passed.
class For2PMod_LightUpFirstPyramaidIn : public Behaviour {
    void onStart() override { myLightScripts = object().getAllInChildren<Lights>(); }
    void onFrame() override;

    std::vector<Ref<Lights>> myLightScripts;
};

/// Leads the companion up a stair. Each child is a step, with a lamp "line" and a way point "halflight_b".
class AIClimbStairs : public Behaviour {
public:
    bool restartFromFirst = false;  ///< lit steps stay on the way
    float triggerRange = 30, switchRange = 10;
    int currentNode = 0;  ///< the next step to send it to; below 0 the guide has given up

private:
    struct Step {
        Vec3 wayPoint;
        Ref<Lights> line;
    };

    void onStart() override;
    void onFrame() override;
    void Guide();
    void SendOn();
    void DropLitSteps();

    static constexpr float reactivateTime = 3;
    Ref<Object> bTr;
    std::vector<Step> stairs;
    float reactivateTimer = 0;
};

}  // namespace lirrow
