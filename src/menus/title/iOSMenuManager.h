#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The title's row of pages. It follows the finger, and slides the pages and the camera by one value, "Blend":
/// 0 on the cover, and one unit a page.
class iOSMenuManager : public Behaviour, public OnePerScene<iOSMenuManager> {
public:
    enum class PAGE { BACK, COVER, PLAYERS, START_OR_SELECT, LEVEL_SELECT_BEGINNING, LEVEL_SELECT_END, CONTROL_MODE };

    static constexpr float openingBlend = 2.5f;
    static constexpr float blendOf(PAGE page) { return static_cast<float>(page) - 1; }
    static bool IsOn(PAGE page) { return instance().currentPage == page; }
    /// The present mode has a chapter start to offer.
    static bool HasChapters();

    PAGE currentPage = PAGE::COVER;
    Ref<Animator> camAnimator;
    bool gameStarted = false;

    void NextPage();
    /// Where a swipe to the right would lead.
    void PreviousPage();
    void ToBack() { TurnTo(PAGE::BACK); }
    void ToSelectLevel();

    void SelectSinglePlayer();
    void SelectTwoPlayers();
    void PreselectTwoPlayers() { SetMode(true); }
    void SetMode(bool twoPlayers);

    void Continue();
    /// A new game, with the opening.
    void StartButton();
    void ToControlSelectOrStartGame();
    void StartGame();

    float blend() const { return myAnimator->getFloat("Blend"); }
    void SetBlend(float _blend, float lerpSp);
    static float SetAnimationFloat(float myValue, float target, float lerpSp);

private:
    void onStart() override { myAnimator = object().get<Animator>(); }
    void onFrame() override;
    void TrackPointer();
    void HandlePage();
    void SwipePages(float index, bool goLeft, bool goRight);
    float SwipeOffSetRatio();
    void TurnTo(PAGE page);

    static constexpr float SWIPE_MAX = 100;               ///< pixels that make a whole page
    static constexpr float CHANGE_PAGE_THREDHOLD = 0.5f;  ///< of a page
    static constexpr float SWIPE_SPEED_THRESHOLD = 500;   ///< pixels per second that make a flick
    static constexpr float pageRate = 5, openingRate = 0.3f;

    Ref<Animator> myAnimator;
    PAGE pageBoforeControl = PAGE::COVER;
    bool skipCutscene = false;
    bool lockSwipe = false;  ///< the page has changed under the present touch
    float _swipeRatio = 0;   ///< in pages, positive to the right
    float swipeSpeed = 0;
    std::optional<Vec2> posLastFrame;
    Vec2 oldTouchPos;  ///< where the swipe is measured from; it trails the finger by at most a page
};

/// One page of that row. Its controls take input only while it is the present one, and the first gets the focus.
class TitlePage : public Behaviour {
public:
    iOSMenuManager::PAGE page = iOSMenuManager::PAGE::COVER;

private:
    void onAfterFrame() override;

    bool wasShown = false;
};

}  // namespace lirrow
