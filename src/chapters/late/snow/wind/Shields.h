#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A flickering bow of driven dust on the windward side of something.
class WindSheild : public Behaviour {
public:
    Ref<MeshRenderer> movingDustRdr;
    Ref<MeshRenderer> outlineRdr;  ///< optional

protected:
    static constexpr float alphaMaxA = 1, alphaMaxB = 0.2f, unholdAlpha = 0.2f;
    float _alphaSet = 0, xOffSetSp = 2;
    bool waving = true;

private:
    virtual void Direction() {}
    virtual void SetAlphaSet() {}
    virtual void SetImageSp() {}
    void onFrame() override;

    static constexpr float windSheildAlpahSp = 2;
    float alpha = 0, sinAlphaMod = 1, xOffSet = 0;
};

/// Star A's is bright while it shelters star B from a gust. Star B's shows faintly while it has no shelter.
class CharacterWindSheild : public WindSheild {
public:
    bool isATr = true;
    Ref<Object> parentTr;

private:
    void onStart() override;
    void Direction() override;
    void SetAlphaSet() override;
    float AlphaInGust() const;
};

/// The lee that the top pillar gives. It stills and fades after the blizzard.
class TopBuildingWindSheild : public WindSheild {
    void Direction() override;
    void SetAlphaSet() override;
    void SetImageSp() override;
};

}  // namespace lirrow
