#pragma once

#include "legacy/texts/FadingLabel.h"

namespace lirrow {

/// Tells how to steer, until the stars first meet.
class Tutorial_NoFly : public FadingLabel {
public:
    TextStyle TutoFont;

protected:
    static constexpr const char* controlHint = "Press ← → to control";

    void onStart() override;
    void onFrame() override;
    void onDrawScreen() override;
    /// The scene of the longer lesson keeps the hint until its own sequence takes it away.
    virtual bool isTestScene() const { return false; }

    bool starsMeet() const;
    static float hintLine() {
        const int whole = 4 * H() / 5;  // in whole pixels, as the screen is measured
        return static_cast<float>(whole);
    }

    Ref<Object> myPlayer1, myPlayer2;
    bool firstmeet = false, displaymeet = false;

private:
    void fadeByHeight();
    void fadeAfterMeeting();
};

/// Goes on to tell what closeness does. In the scene "TutorialTest" it also teaches pushing and dragging, and ends
/// in the main game.
class Tutorial : public Tutorial_NoFly {
public:
    Picture Black;

private:
    void onFrame() override;
    void onDrawScreen() override;
    bool isTestScene() const override;
    void teachPushAndDrag();
    void fadeToGame();

    bool beginTuto = false, beginTuto2 = false;
    float alphaFadeValue = 0;
};

/// The prototype's credits, a few lines for each band of height.
class Credits : public FadingLabel {
public:
    TextStyle starFont;

protected:
    struct Line {
        int band, tenthsAcross, belowMiddle;
        const char* text;
    };

    /// The last band ends the credits.
    std::vector<Line> lines{
        {0, 1, 0, "Designed by Oren&Tamsin"}, {1, 6, -200, "Music from Hollis Marek"},
        {1, 6, -100, "\"Slumber Parade\""},   {1, 6, 100, "Ivo Sandrel"},
        {1, 6, 200, "\"Evening Orchard\""},   {2, 1, 0, "Tarrow Play Lab"},
        {3, 7, 0, "Thanks for Playing"},
    };

private:
    void onStart() override { myPlayer = findTagged("Player"); }
    void onDrawScreen() override;
    void drawBand(int band) const;

    Ref<Object> myPlayer;
};

}  // namespace lirrow
