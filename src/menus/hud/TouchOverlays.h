#pragma once

#include "core/pair/CharacterManager.h"
#include "engine/canvas/Canvas.h"

namespace lirrow {

/// Marks where one player touches. It shows until both directions have been used, and after that only near the lake.
class iOS_ControlUIParent : public Behaviour {
public:
    bool is2P = false;
    bool isShowing = false;

    /// Has every overlay that is switched on taught again, as soon as there is one.
    static void RefresAllUI();
    void RefreshUI();

    bool InputLeft() const;
    bool InputRight() const;
    /// The tint that suits the present stage.
    static Color colorSet();

protected:
    void onFrame() override;

    float minShowTime = 5;  ///< how long the teaching goes on once both directions were used
    Color myColor = white;
    bool activated = false;

private:
    virtual float DISAPEAR_HEIGHT() const { return 350; }
    virtual float REAPEAR_HEIGHT() const { return 50; }
    virtual float MIN_SHOW_TIME() const { return 5; }
    virtual void AwakeMore() {}

    void onCreate() override;
    void Teach();
    void FollowHeight();

    static constexpr float REAPEAR_COLD_DOWN = 15;
    static inline bool refreshAll = false;
    Ref<Object> bTr;
    bool refresh = true, hasInputLeft = false, hasInputRight = false;
    float disapearingTimer = 0;
};

/// One steering zone's sign, brighter while it is used.
class iOS_FollowingButton : public iOS_ControlUIParent {
public:
    bool isLeft = false;
    float alphaAdSp = 1, alphaDeSp = 0.1f;
    float darkAplah = 0.5f, fullAlpha = 1;

private:
    float DISAPEAR_HEIGHT() const override { return 180; }
    float MIN_SHOW_TIME() const override { return CharacterManager::twoPlayerMod ? 5 : 0; }
    void AwakeMore() override;
    void onStart() override { minShowTime = MIN_SHOW_TIME(); }
    void onFrame() override;

    Ref<Image> myIMG;
    float alphaMax = 0;  ///< brightness
    float alphaMod = 0;  ///< visibility
};

/// One player's joystick, whose knob slides toward the side being steered.
class iOS_JoystickUI : public iOS_ControlUIParent {
public:
    Ref<Image> joystickIMG, baseIMG;
    float alphaMax = 1;
    float baseAlphaMod = 0.5f;  ///< the base's share of the knob's alpha
    float lerpSp = 10;
    float xOffSet = 30;

private:
    void AwakeMore() override { joystickTr = joystickIMG->object(); }
    void onStart() override { Paint(); }
    void onFrame() override;
    void Paint();

    Ref<Object> joystickTr;
    float alpha = 0;
};

/// Switches a set of overlays on exactly while its mode and scheme are in force and the game runs.
class iOS_ControlAutoDisable : public Behaviour {
public:
    bool twoplayerMode = false;
    CharacterManager::iOS_CONTROL_SCHEME iOScontrolScheme = CharacterManager::iOS_CONTROL_SCHEME::JOYSTICK;
    std::vector<Ref<Object>> myChildren;

private:
    void onFrame() override;

    bool isEnable = true;
};

/// A marker without behaviour.
class iOSControlUIRefresher : public Behaviour {};

}  // namespace lirrow
