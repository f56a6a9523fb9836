#pragma once

#include "core/pool/SinWaveLadderGenerator.h"
#include "engine/render/SpriteRenderer.h"

namespace lirrow {

class AudioContainer;

/// Turns the ice bars' boost into a push on both stars. No gust begins while it runs.
class BoostLadderManager : public Behaviour {
public:
    static constexpr float BOOST_TIME = 0.5f;
    static inline float boostTimer = 0;

    static void Boost() { boostTimer = BOOST_TIME; }

private:
    void onStart() override { boostTimer = 0; }
    void onFrame() override;

    static constexpr float BOOST_SP_MAX = 20, BOOST_AC = 30, BOOST_DE = 30;
    float boostSp = 0;
};

/// A winding line of ice bars.
class BoostLadderGenerator : public SinWaveLadderGenerator {};

/// An ice bar that chimes, lights and boosts while both stars are inside it.
class BoostLadderSingleBar : public PoolObject {
public:
    float height = 20, width = 20;
    std::vector<Ref<SpriteRenderer>> lightSprites, frostSprites;

    void OnObjectReuse() override;
    bool WithinRange(const Object& t) const;
    static Color SetAlpha(Color c, float a) { return c.withAlpha(a); }

private:
    void onCreate() override;
    void onFrame() override;
    void onDrawOutlines() override;

    static constexpr float LIGHT_UP_TIME = 1, LIGHT_ALPHA_MIN = 0.1f;
    float bottomZ = 0, topZ = 0, leftX = 0, rightX = 0;
    float lightUpTimer = 0, lightAlpha = 0, frostAlpha = 1;
    Ref<AudioContainer> myAudioCon;
};

/// A ladder's box (its object's z scale), which remembers on which side the camera last left it.
class IceLadderManager : public Behaviour {
public:
    bool isInFront = false;

private:
    void onFrame() override;

    static constexpr float offCameraZOffSet = 60;
};

/// Launches the pair when it arrives together.
class boostStair : public Behaviour {
    void onFrame() override;
};

}  // namespace lirrow
