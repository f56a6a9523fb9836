#pragma once

#include "core/shared_state/FrontEnd.h"
#include "engine/animation/Animator.h"
#include "menus/splash/FadeInAndOutPage.h"

namespace lirrow {

/// Lays the ending's sky under the credits, and leaves the game's state behind.
class CreditSceneManager : public Behaviour {
    void onStart() override;
};

/// Shrinks the credits on a screen that is narrower than they were laid out for, and moves the camera over.
class CreditScreenAdaption : public Behaviour {
public:
    Ref<Object> creditContentTr, cameraTr;

private:
    void onStart() override;
};

/// Plays the pages under its object in order. Their animators wait switched off.
class CreditPageManager : public Behaviour, public CreditsOpening {
public:
    Ref<Animator> ThanksAnimator, TitleAnimator;  ///< the first two pages; the thanks are only for who played
    int page = 0;

    void NextPage();

private:
    void onCreate() override;
    void onStart() override { pageAnimators = object().getAllInChildren<Animator>(); }

    std::vector<Ref<Animator>> pageAnimators;
};

class CreditPage : public FadeInAndOutPage {
public:
    /// For the page's animation to call.
    void NextPage() { object().getInParents<CreditPageManager>().NextPage(); }
};

/// Only marks an object.
class CreditManager : public Behaviour {};

}  // namespace lirrow
