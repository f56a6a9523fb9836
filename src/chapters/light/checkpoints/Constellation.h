#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A constellation: the parent of its stars and beams. Once they are all lit, it is the next one's turn.
class wholeConstellationIgnite : public Behaviour {
public:
    enum class STATE { PRE, ACTIVE, AFTER };

    STATE myState = STATE::PRE;
    int igniteCount = 0, totalCount = 0;
    bool wholeIsIgnited = false;
    bool isFirstLevel = false;
    Ref<Object> nextCon;  ///< itself, for the last one

private:
    void onStart() override;
    void onFrame() override;
    void LevelClear();

    Ref<wholeConstellationIgnite> nextConScript;
    float toAFTERTimer = 5;
    bool levelCleared = false;
};

/// A part of a constellation. It brightens while that is active, and fades before and after.
class ConstellationLight : public Behaviour {
protected:
    void onStart() override;
    void BrightenUpTo(float limit);

    Ref<wholeConstellationIgnite> conScript;
    float brightness = 0;

private:
    void onFrame() override;
    virtual void Brighten() = 0;

    static constexpr float brightnessAddSpeed = 0.2f, brightnessReduceSpeed = 0.05f;
    Ref<Renderer> myRdr;
};

/// A star of a constellation, which a charged star ignites.
class constellationPuzzleStar : public ConstellationLight {
public:
    bool isIgnited = false;

private:
    void Brighten() override;

    static constexpr float weakBright = 0.01f, ignitedBrightness = 0.4f;
    bool igniteCountSent = false;
};

/// The line between two stars of a constellation, lit once they both are.
class beam : public ConstellationLight {
public:
    std::array<Ref<Object>, 2> stars;

private:
    void Brighten() override;

    static constexpr float weakBright = 0.1f, endBrightness = 0.5f;
    bool isIgnited = false;
};

/// A zone that makes every glowing constellation flash when star B enters it.
class ConstellationFlashHint : public Behaviour {
public:
    enum class ConFlashState { NONE, LIGHTEN, DEMINISHING };

    static inline float flashBrightness = 0;
    ConFlashState myState = ConFlashState::NONE;

private:
    void onStart() override;
    void onTriggerEnter(Object& other) override;
    void onFrame() override;

    static constexpr float maxBrightness = 1, brightnessAddSpeed = 3;
};

/// Keeps track of the constellation that is being played.
class conLevelManager : public Behaviour {
public:
    static inline Ref<Object> currentCon;
    std::vector<Ref<Object>> constellations;

private:
    void onStart() override;
    void onFrame() override;

    std::size_t currentConIndex = 0;
};

}  // namespace lirrow
