#pragma once

#include "core/shared_state/FrontEnd.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The developer titles' lists of control schemes and chapter starts. A title may have neither.
struct TitleLists {
    Ref<DropDown> controlScheme, levelDropDown;

    /// What the chapter list offers, in order.
    static constexpr auto listedLevels = [] {
        using enum ChapterStart::TESTINGLEVEL;
        return std::array{NONE, II, III, IV, SNOW_NORESCUE, LAST_CIRCLE, VI, REVIVE, FALL, EndZoomOut};
    }();

    void ReadLists() const;
};

/// Runs the title: lays the ending under it, plays or skips the opening, and leaves for the game.
class TitleScreenManager : public Behaviour,
                           public OnePerScene<TitleScreenManager>,
                           public TitleChoice,
                           public TitleLists {
public:
    Ref<Animator> camAnimator;
    Ref<DropDown> singleOrTwo;
    float fadeOutTime = 2;
    bool startFast = false;  ///< `Activate` skips the opening
    Ref<Object> skipGO;      ///< shown during an opening that the player has seen before

    /// Leaves without the opening, or in the middle of it.
    void StartNow();
    void StartFullAnimation();
    void Activate();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    Routine FullAnimation();
    Routine StartFast();

    static constexpr float secondsBeforeZoom = 25;
    bool isLeaving = false;
};

/// Called by the title camera's animation when its zoom ends.
class TriggerLoading : public Behaviour {
public:
    void LoadGame() { TitleScreenManager::loadNow = true; }
};

}  // namespace lirrow
