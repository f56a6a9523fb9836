#pragma once

#include "legacy/texts/Tutorials.h"

namespace lirrow {

/// The private edition's story, told in pairs of lines by star A's height and the companion that it has.
class TutorialforKest : public FadingLabel {
public:
    TextStyle TutoFont;

private:
    void onStart() override;
    void onFrame() override;
    void onDrawScreen() override;
    void fadeSecondCompanion(float height);
    void fadeThirdCompanion(float height);
    void fadeLastWords(float height);
    void drawOpening() const;
    void drawStory(float height) const;

    static constexpr float readingTime = 6;
    Ref<Object> myPlayer;
    float fade1timer = readingTime, fade2timer = readingTime, fade3timer = readingTime;
    bool finaltuto = false;  ///< the last pair of lines has begun
};

/// The prototype's credits, with a dedication and a birthday wish in place of the last two lines.
class CreditsforKest : public Credits {
public:
    CreditsforKest();
};

}  // namespace lirrow
