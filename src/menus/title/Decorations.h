#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The studio's mark, which answers the hidden unlock.
class BrenmoorCheatCodeLogo : public Behaviour, public OnePerScene<BrenmoorCheatCodeLogo> {
public:
    void ShowLogo() { start(Showing()); }

private:
    void onFrame() override;
    Routine Showing();

    static constexpr float fullAlpha = 0.5f, riseSpeed = 0.1f, holdTime = 3, fallSpeed = 0.025f;
    float alpha = 0;
};

/// Follows the opening's falling star down the tower.
class CamFollowStarFall : public Behaviour {
public:
    float lerpRate = 0.5f;

private:
    void onStart() override { starTr = findTagged("Player"); }
    void onFrame() override;

    Ref<Object> starTr;
};

/// A ray from its object through its parent, and twice as far beyond.
class Rayline : public Behaviour {
    void onFrame() override;
};

/// Dims the sky behind the menu, less so on the cover, and lifts for good when a game starts.
class TitleBlackMask : public Behaviour {
public:
    Ref<Image> myIMG;

private:
    void onStart() override { originAlpha = myIMG->color.a; }
    void onFrame() override;

    static constexpr float SPEED = 0.15f, SPEED_PAGE = 0.5f, COVER_ALPHA_MOD = 0.5f;
    float originAlpha = 0, alpha = 0;
};

/// A shooting star that falls again and again, through its parent's space.
class MenuMeteor : public Behaviour {
    void onFrame() override;
    void Restart();

    static constexpr float floorZ = -50;
    bool startfall = true;
    float Acspeed = 0;  ///< per frame
    float direction = 0;
};

}  // namespace lirrow
