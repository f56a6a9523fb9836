#pragma once

#include "chapters/light/city/Lights.h"
#include "engine/scene/Template.h"

namespace lirrow {

class CameraAttractor;

/// A building that flashes and stays lit once every lamp under its "Constellation/Lights" is.
class LightUpBuilding : public Behaviour {
public:
    enum class STATE { NONE, TO_DARK, DARK, TO_FULL, FULL };
    enum Channel { DARK, NORM, FLASH };

    void ToDark() { myState = STATE::TO_DARK; }
    void ToFull() { myState = STATE::TO_FULL; }
    bool isFull() const { return myState == STATE::FULL; }

    STATE myState = STATE::NONE;
    std::array<float, 3> alpha{};  ///< by channel

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void StepState();
    void WaitForLights();
    void SetLights(Lights::STATE state);
    void FadeNearCamera();

    static constexpr std::array<float, 3> ALPHA_SP{0.5f, 1, 0.5f};
    static constexpr float fadeRange = 50, totalFadeDist = 30;
    static constexpr float flashTime = 1;
    static constexpr float lightsAppearY = -100;
    std::vector<Ref<Lights>> lightScripts;
    Ref<CameraAttractor> camAttractorScript;
    Ref<Object> camTr;
    std::array<float, 3> alphaSet{};
    float fadeAlphaMod = 1, flashTimer = 0;
    bool lightsAppear = false;
};

/// A sprite that shows one alpha channel of the building above it.
class Lv3BuildingSpriteAlpha : public Behaviour {
public:
    using SPRITE_TYPE = LightUpBuilding::Channel;

    SPRITE_TYPE mySpriteType = SPRITE_TYPE::DARK;

private:
    void onStart() override;
    void onFrame() override { myRdr->color.a = buildingScript->alpha[mySpriteType]; }

    Ref<LightUpBuilding> buildingScript;
    Ref<SpriteRenderer> myRdr;
};

/// Finishes the puzzle on its object when the building there is lit.
class ActivateSub0 : public Behaviour {
    void onAfterFrame() override;
};

/// Shows its building once the sub-level before it is complete.
class RevealInvisibleBuilding : public Behaviour {
public:
    Ref<Object> previousSubLv;

private:
    void onFrame() override;
};

/// Shows its building when chapter III begins.
class HiddenifLv2 : public Behaviour {
    void onFrame() override;
};

/// Fades its sprite in when chapter III begins.
class Lv3HideYellow : public Behaviour {
    void onFrame() override;

    float myAlpha = 0;
};

/// Raises one track of the city's music as the lamps under it come on.
class Level3BuildingMusic : public Behaviour {
public:
    int buildingNumber = 0;

private:
    void onStart() override;
    void onFrame() override;
    float LitShare() const;

    static constexpr float earshot = 30;  ///< in depth
    static constexpr float volumeSpeed = 0.1f, fullVolume = 0.5f;
    std::vector<Ref<LightUpBuilding>> LightUpBuildingScripts;
    std::vector<Ref<Lights>> LightScripts;
    bool lightUpSoundPlayed = false;
};

/// Covers a facade, a box as large as its object's scale, with a grid of windows.
class GenerateWindow : public Behaviour {
public:
    Template window;
    float Vnumber = 0, Hnumber = 0;              ///< rows and columns
    float Vbetweenratio = 1, Hbetweenratio = 1;  ///< a window's size over that of a gap

private:
    void onFrame() override;

    int i = 0;  ///< rows built so far
};

/// A window that star A lights in passing.
class LightWindow : public Behaviour {
    void onStart() override;
    void onFrame() override;

    static constexpr float reach = 5, alphaPerFrame = 0.04f;
    Color windowcolor{0.5, 0.5, 0.5, 0.03};
    bool startlight = false;
};

}  // namespace lirrow
