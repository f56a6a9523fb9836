/*
 * One opacity, `alpha`, serves every line of the story. The frame step raises and lowers it by
 * star A's height, the companion flags and three reading timers, while drawing picks the words
 * from much the same heights and flags. The two have to agree, or a pair of lines would change
 * while it is still visible.
 */
#include "legacy/private_edition/Story.h"

#include "core/Utility.h"
#include "core/shared_state/EarlyGame.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

constexpr float quickStep = 0.01f, suddenStep = 0.05f;

// Both ends are left out, so at exactly 160 or 430 neither neighbouring range applies.
bool isBetween(float low, float height, float high) { return low < height && height < high; }

}  // namespace

void TutorialforKest::onStart() { myPlayer = Utility::GetATr(); }

void TutorialforKest::onFrame() {
    const float height = myPlayer->z();
    fadeSecondCompanion(height);
    fadeThirdCompanion(height);
    fadeLastWords(height);
}

void TutorialforKest::fadeSecondCompanion(float height) {
    // The timer runs only above 114, so dropping below pauses the six seconds of reading instead
    // of using them up.
    if (height > 114 && fade1timer > 0) {
        fade1timer -= Time::delta();
        raise();
    }
    // The first pair stays up until its time is over and the second companion is waiting,
    // whichever comes later.
    if (Global::getstar2 && fade1timer < 0) lower();
    if (Global::start2 && height < 160) raise();
    if (isBetween(160, height, 338)) lower();
}

void TutorialforKest::fadeThirdCompanion(float height) {
    if (height > 339 && fade2timer > 0) {
        Log::debug("hit");
        fade2timer -= Time::delta();
        raise();
    }
    // After its six seconds the pair about being alone fades, and the text returns only when the
    // third companion has been touched.
    if (fade2timer <= 0 && !Global::start3) lower();
    if (Global::start3 && height < 400) raise(quickStep);
    if (isBetween(400, height, 430)) lower(suddenStep);
    if (isBetween(430, height, 480)) raise(quickStep);
    if (isBetween(480, height, 510)) lower(suddenStep);
}

void TutorialforKest::fadeLastWords(float height) {
    if (height > 513 && fade3timer > 0) {
        fade3timer -= Time::delta();
        raise(quickStep);
    }
    if (height > 513 && fade3timer <= 0) {
        // The words change only when `alpha` has run out, so the swap is not seen. Once set,
        // `finaltuto` also stops the lowering below, which would otherwise work against the raise
        // that brings in the last pair.
        if (alpha <= 0) finaltuto = true;
        if (!finaltuto) lower(quickStep);
    }
    if (finaltuto && height <= 580) raise(quickStep);
    if (height > 580) lower(quickStep);
}

void TutorialforKest::onDrawScreen() {
    Log::debug(
        format("{} {} {} {} {} {}", Global::lost1, alpha, fade1timer, finaltuto, Global::start2, Global::start3));
    const float height = myPlayer->z();
    // The opening is faded here and not in onFrame, so its pace follows the draws.
    if (height < 5) raise();
    if (isBetween(5, height, 50)) lower();
    if (height < 50) drawOpening();
    drawStory(height);
}

void TutorialforKest::drawOpening() const {
    // Multiplying before dividing keeps the whole-number result close: a height of 1080 gives 720
    // and 864.
    const int motto = 2 * H() / 3, keys = 4 * H() / 5;
    const auto draw = [this](int y, std::string_view text) {
        drawCentred(static_cast<float>(y), text, TutoFont, alpha);
    };
    if (Global::TwoPlayer) {
        draw(motto, "When we get closer, we feel we can fly");
        draw(keys, "Press ← → to control player1");
        draw(keys + 50, "Press A D to control player2");
    } else {
        draw(keys, "Press ← → to control");
        draw(motto, "At first, you believe together, we can fly everywhere");
    }
}

void TutorialforKest::drawStory(float height) const {
    const struct {
        bool isDue;
        const char *first, *second;
        int tenthsAcross = 1;
    } verses[] = {
        {!Global::start2 && isBetween(114, height, 160),  //
         "Then it turns out that's only your thought", "People may leave, just let go"},
        {Global::start2 && height < 338,  //
         "But you can always find another one", "One looks more reliable and hard to change"},
        {!Global::start3 && height > 339,  //
         "However, you may be alone again", "Because you want your life more variable", 3},
        {Global::start3 && height < 430,  //
         "You can always find someone think you are attractive", "Want to be around with you"},
        {isBetween(430, height, 510),  //
         "But you are so bright and always moving forward", "A mundane person cannot follow you"},
        {height > 513 && !finaltuto,  //
         "Even though, don't be upset", "There is always someone up there waiting for you"},
        {finaltuto && height < 580,  //
         "Look around, keep seeking", "You can even feel the connection between you two"},
    };
    // The loop does not stop at the first pair that is due, and most pairs share the same place.
    // Only the flags and height ranges keep them from overprinting, so a changed limit must be
    // checked against its neighbours. On a screen of 1920 by 1080, the usual place is 192 across,
    // at 240 and 440 down.
    for (const auto& [isDue, first, second, tenthsAcross] : verses) {
        if (!isDue) continue;
        drawLabel({tenthsAcross * W() / 10, H() / 2 - 300}, first, TutoFont, Align::Top, alpha);
        drawLabel({tenthsAcross * W() / 10, H() / 2 - 100}, second, TutoFont, Align::Top, alpha);
    }
}

CreditsforKest::CreditsforKest() {
    // The base class has filled `lines` by now. Erasing comes first, so the two lines added below
    // are not put to the band test.
    std::erase_if(lines, [](const Line& line) { return line.band >= 2; });
    lines.push_back({2, 1, 0, "Exclusive version for Orla Venn"});
    lines.push_back({4, 7, 0, "Happy Birthday!"});
}

}  // namespace lirrow
