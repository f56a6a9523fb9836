#pragma once

#include "core/save/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Controls.h"

// The title's buttons that start a game: a first tap selects one, and a second acts.

namespace lirrow {

class TwoTapButton : public Behaviour {
public:
    bool selected = false;

    void OnClick();

private:
    virtual bool TakesTaps() const { return true; }
    /// Both also play the tap's sound.
    virtual void Select() = 0;
    virtual void Act() = 0;
};

/// What a round button's look eases toward.
struct ButtonLook {
    float image, whirl;  ///< alphas
    float speed;         ///< of its animation
};

/// Resumes the saved game, in the mode in which it was played.
class iOSContinueButtonTitleScreen : public TwoTapButton {
public:
    static constexpr std::size_t textLayer = 1, whirlLayer = 3;

    Ref<Image> buttonIMG;
    std::vector<Ref<CanvasGroup>> myIMGs;
    Ref<Animator> myAnimator;
    std::vector<Picture> levelSprite;  ///< by chapter

private:
    void onFrame() override;
    void Select() override;
    void Act() override;

    ButtonLook look{.image = 0.5f, .whirl = 0.5f, .speed = 1};
    float textAlpha = 1;
};

class NewGameButton : public TwoTapButton {
public:
    Ref<Image> myIMG, whirlIMG;
    Ref<Animator> myAnimator, cloudTextureAnimator, clouTexture2Animator;
    bool doubleClick = true;  ///< or else one tap acts

private:
    void onFrame() override;
    void Select() override;
    void Act() override;

    ButtonLook look{.image = 0, .whirl = 1, .speed = 1};
};

/// Starts a chapter, unless the present mode has not reached it yet.
class ChapterButton : public TwoTapButton {
public:
    Ref<Image> myIMG, lockIMG, whirlIMG;
    Ref<Animator> myAnimator;
    GameData::Level level = GameData::Level::NONE;
    bool doubleClick = true;  ///< or else one tap acts

protected:
    struct Looks {
        ButtonLook idle, selected, locked;
        float speedRate;  ///< how fast it speeds up when selected
    };
    explicit ChapterButton(const Looks& looks) : looks(looks) {}

private:
    void onFrame() override;
    bool TakesTaps() const override;
    void Select() override;
    void Act() override;

    Looks looks;
    ButtonLook look{.image = 0, .whirl = 0.1f, .speed = 1};
    bool unlocked = false;
};

class SelectLevelButton : public ChapterButton {
public:
    SelectLevelButton() : ChapterButton({{0.4f, 0, 1}, {0.8f, 0.8f, 5}, {0.5f, 0, 1}, 3}) {}
};

/// Brighter and slower, and it stays selected when another chapter is.
class SelectableButtonParent : public ChapterButton {
public:
    SelectableButtonParent() : ChapterButton({{0.8f, 0.5f, 1}, {1, 1, 2}, {0.5f, 0.3f, 1}, 1}) {}
};

/// Above the chapter buttons.
class LevelButtonManager : public Behaviour, public OnePerScene<LevelButtonManager> {
public:
    bool disable = false;  ///< a chapter is chosen, and the control scheme is being asked for

    void DeselectAll();
    void LevelChosen();

private:
    void onStart() override { allButtonScripts = object().getAllInChildren<SelectLevelButton>(true); }
    void onFrame() override;

    std::vector<Ref<SelectLevelButton>> allButtonScripts;
};

class iOSSelectLevelAlphaManager : public Behaviour {
public:
    static inline float alphaMode = 0;
    bool isShowing = false;

private:
    void onFrame() override;
};

/// Starts a two-player game with its control scheme.
class iOSControlSelectButton : public TwoTapButton {
public:
    CharacterManager::iOS_CONTROL_SCHEME controlScheme = CharacterManager::iOS_CONTROL_SCHEME::HORIZONTAL_SPLIT;

    void StartGame() { OnClick(); }

private:
    void onFrame() override;
    void Select() override;
    void Act() override;

    static constexpr float idleAlpha = 0.5f;
    float alpha = idleAlpha;
};

}  // namespace lirrow
