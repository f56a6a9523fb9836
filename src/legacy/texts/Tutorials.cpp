/*
 * Fades the prototype's hints and credits in and out by height and by the meeting of the stars.
 * The hints advance through flags that are never cleared: each line must fade out before the flag
 * for the next one is set. Some flags are set in the frame method and others while drawing, where
 * the alpha is stepped too, so a fade's speed depends on how often the screen is drawn.
 */
#include "legacy/texts/Tutorials.h"

#include "core/Utility.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/shared_state/EarlierFlags.h"
#include "engine/scene/Scenes.h"

namespace lirrow {
namespace {

using EndState = EarlierFlags::EndState;

constexpr float meetingDistance = 5;
constexpr float hintRisesBelow = 10, hintsEndAbove = 20;
constexpr float lessonEnd = 1600, closingFadeTime = 6;
constexpr float firstBand = 700, bandHeight = 100;

}  // namespace

void Tutorial_NoFly::onStart() {
    myPlayer1 = Utility::GetATr();
    myPlayer2 = Utility::GetBTr();
}

bool Tutorial_NoFly::starsMeet() const { return std::abs(myPlayer1->x() - myPlayer2->x()) < meetingDistance; }

void Tutorial_NoFly::onFrame() {
    if (starsMeet() && !isTestScene()) firstmeet = true;
}

void Tutorial_NoFly::onDrawScreen() {
    fadeByHeight();
    if (firstmeet) fadeAfterMeeting();
    if (EarlierFlags::myEndState == EndState::NONE && !displaymeet && !isTestScene()) {
        drawCentred(hintLine(), controlHint, TutoFont, alpha);
    }
}

// Between 10 and 20 the alpha stays as it is, so the hint does not flicker around a single limit.
void Tutorial_NoFly::fadeByHeight() {
    if (myPlayer1->z() < hintRisesBelow && !firstmeet) {
        raise();
    } else if (myPlayer1->z() > hintsEndAbove && !isTestScene()) {
        lower();
    }
}

/// The first line fades out, and then the second fades in.
void Tutorial_NoFly::fadeAfterMeeting() {
    // The three steps can follow each other in one call: the last step down sets displaymeet, and
    // the alpha begins to rise again at once. The small tolerance absorbs the rounding left by
    // repeated subtraction.
    if (alpha > 0 && !displaymeet) alpha -= fadeStep;
    if (alpha <= 0.001f) displaymeet = true;
    if (displaymeet && myPlayer1->z() < hintsEndAbove && alpha <= 1) alpha += fadeStep;
}

bool Tutorial::isTestScene() const { return Scenes::currentName() == "TutorialTest"; }

void Tutorial::onFrame() {
    Tutorial_NoFly::onFrame();
    // The lines are exchanged while the alpha is almost zero, so the change is hardly seen.
    if (beginTuto && alpha <= 0.01f) beginTuto2 = true;
}

void Tutorial::onDrawScreen() {
    Tutorial_NoFly::onDrawScreen();
    if (EarlierFlags::myEndState == EndState::NONE && firstmeet && displaymeet) {
        drawCentred(hintLine(), "When we get closer, we feel we can fly", TutoFont, alpha);
    } else if (EarlierFlags::myEndState == EndState::ONGROUND) {
        drawCentred(hintLine(), "If we regroup, miracle will happen", TutoFont, alpha);
    }
    if (!isTestScene()) return;
    teachPushAndDrag();
    if (myPlayer1->z() >= lessonEnd) fadeToGame();
}

void Tutorial::teachPushAndDrag() {
    // Everything drawn in this call uses the alpha from before the steps below.
    const float shown = alpha;
    if (!beginTuto && alpha <= 1) alpha += 2 * fadeStep;
    if (!beginTuto2) drawCentred(hintLine(), controlHint, TutoFont, shown);
    if (starsMeet()) beginTuto = true;
    if (beginTuto && !beginTuto2 && alpha >= 0) alpha -= fadeStep;
    if (!beginTuto2) return;
    if (alpha <= 1) alpha += fadeStep;
    drawCentred(hintLine(), "Getting closer to push", TutoFont, shown);
    // On a screen 900 pixels high this line is at 800, below the other at 720.
    drawCentred(4 * Screen::height() / 4.5f, "Moving apart to drag", TutoFont, shown);
}

void Tutorial::fadeToGame() {
    // The value is kept if the star sinks below the end of the lesson, and the fade goes on from
    // there when it returns.
    alphaFadeValue += clamp01(Time::delta() / closingFadeTime);
    Screen::drawPicture(Screen::whole(), Black, white * alphaFadeValue);
    if (alphaFadeValue >= 1) Scenes::load(LevelIndex::MAIN_GAME);
}

void Credits::onDrawScreen() {
    const float height = myPlayer->z();
    // Relies on the lines being sorted by band and not empty, since the last one gives the highest
    // band.
    for (int band = 0; band <= lines.back().band; ++band) {
        // Band 1 runs from 800 to 900 with its middle at 850: the text brightens at 830 and dims
        // at 870.
        const float fromMiddle = height - (firstBand + (band + 0.5f) * bandHeight);
        if (std::abs(fromMiddle) >= bandHeight / 2) continue;
        if (fromMiddle < 0) raise();
        if (fromMiddle > 0) lower();
        drawBand(band);
    }
}

void Credits::drawBand(int band) const {
    for (const Line& line : lines) {
        const Vec2 corner{line.tenthsAcross * W() / 10, H() / 2 + line.belowMiddle};
        if (line.band == band) drawLabel(corner, line.text, starFont, Align::TopLeft, alpha);
    }
}

}  // namespace lirrow
