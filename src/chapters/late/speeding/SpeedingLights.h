#pragma once

#include <array>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// Pulses until a star comes near, boosts that star, and then stays lit for good, even when its object is reused.
/// Its children are "StarSprite" and "Light".
class SpeedingLight : public Behaviour {
public:
    enum class STATE { NONE, DARK, FULL };

    static constexpr float chargeRange = 15;

    STATE myState = STATE::NONE;

    bool CharInLight() const;

private:
    static constexpr int star = 0, light = 1;
    using Alphas = std::array<float, 2>;

    void onStart() override;
    void onFrame() override;
    void awaitStar();
    void LerAlphaAll(Alphas target);
    void LerpAlphaSingle(int i, float target);

    Ref<Object> aTr, bTr;
    std::array<Ref<SpriteRenderer>, 2> spriteRdr;
    Alphas alpha{}, darkAlpha{0.1f, 0};
};

/// Lays copies of a template along a sine curve up a box: its object's x and z scale.
class SinePlacer : public Behaviour {
public:
    Template lightPrefab;
    float T = 100;      ///< the sine's period along z
    float zDelta = 10;  ///< from copy to copy
    float phi = 0;      ///< the sine's phase, in degrees

protected:
    /// From the bottom of the box to just short of its top.
    std::vector<Vec3> places() const;

private:
    void onDrawOutlines() override;
};

/// Lays its copies beside itself when it starts, one in each frame.
class SpeedingLightGeneratorGenerator : public SinePlacer {
public:
    bool TwoPlayersOnly = false;

private:
    void onStart() override;
    Routine InstantiateDelay();
};

/// Lays its copies when a scene's author says so.
class LadderGenerator : public SinePlacer {
public:
    /// In place of any earlier copies.
    void BuildObject();
    void Clear();

private:
    Ref<Object> emptyTr;
};

}  // namespace lirrow
