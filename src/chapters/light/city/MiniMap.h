#pragma once

#include "chapters/light/city/Buildings.h"

namespace lirrow {

/// An icon that shows whether some buildings are hidden, waiting or lit. Its child "flash" marks the moment.
class MiniMapLit : public Behaviour {
public:
    enum class STATE { NONE, DARK, FULL };

    float alpha() const { return _alpha; }
    void setAlpha(float alpha);

    Ref<Object> buildingTr;
    STATE myState = STATE::NONE;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    STATE StateOfBuildings() const;
    void Flash();

    static constexpr float ALPHA_DARK = 0.2f, ALPHA_FULL = 1, ALPHA_SP = 1;
    std::vector<Ref<LightUpBuilding>> buildingScripts;
    Ref<SpriteRenderer> myRdr, lightRdr;
    float _alpha = 0, lightAlpha = 0, lightLitTimer = 2;
};

/// A building with a symbol of stars and, under its child "MiniMap", the signs of all five such buildings.
class ActivateArchitec : public Behaviour {
public:
    static constexpr int symbolCount = 5;
    /// How bright each sign may get, on every building.
    static inline std::array<float, symbolCount> myFullAlpha{};

    Ref<Object> myStar;
    int myNumber = 0;
    bool paramid = false;  ///< shows the signs from the start, and lights them one after another
    bool activated = false;

private:
    void onStart() override;
    void onFrame() override;
    void Celebrate();
    void LightInTurn();

    static constexpr float dimAlpha = 0.3f, pause = 2;
    std::array<Ref<SpriteRenderer>, symbolCount> mySymbols;
    std::array<float, symbolCount> myAlpha{};
    float waitstar = pause;
    bool hasZoomed = false;
};

}  // namespace lirrow
