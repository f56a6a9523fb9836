#pragma once

#include <array>

#include "core/Utility.h"
#include "core/pool/SinWaveLadderGenerator.h"

namespace lirrow {

/// Pulses until a star comes near, boosts that star, and then stays lit for good, even when its object is reused.
/// Its children are "StarSprite" and "Light".
class SpeedingLight : public Behaviour {
public:
    enum class STATE { NONE, DARK, FULL };

    static constexpr float chargeRange = 15;

    STATE myState = STATE::NONE;

    bool CharInLight() const;
    static void LimitValue(float& val, float min, float max) { Utility::LimitValue(val, min, max); }

private:
    static constexpr int star = 0, light = 1;
    using Alphas = std::array<float, 2>;

    void onStart() override;
    void onFrame() override;
    void GetColor(int i) { originColor[i] = spriteRdr[i]->color; }
    void awaitStar();
    void LerAlphaAll(Alphas target);
    void LerpAlphaSingle(int i, float target);

    Ref<Object> aTr, bTr;
    std::array<Ref<SpriteRenderer>, 2> spriteRdr;
    std::array<Color, 2> originColor;
    Alphas alpha{}, darkAlpha{0.1f, 0};
};

/// Lays copies of a template along its curve, for good.
class SinePlacer : public SineCurve {
public:
    Template lightPrefab;

protected:
    /// From the bottom of the box to just short of its top.
    std::vector<Vec3> places() const;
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
