#pragma once

#include "engine/canvas/Controls.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Offers an icon to a player who stays low in chapter I for long; a tap on it tells how to fly.
class FlyHintManager : public Behaviour {
public:
    enum class STATE { NONE, ICON, TEXT, FINISHED };

    STATE myState = STATE::NONE;
    Ref<Image> iconIMG;
    Ref<CanvasGroup> TextIMG;
    Ref<Button> touchAreaIMG;

    void ClickToText();

private:
    void onStart() override;
    void onFrame() override;
    void NoticeFlying();
    void AwaitTrouble();
    void ShowIcon();
    void ShowText();
    void Finish();

    static constexpr float ELEVATING_DISABLE_TIME = 10, NO_FLY_TRIGGER_HINT_TIME = 30, FLY_MIN_HEIGHT = 60;
    static constexpr float textFadeSpeed = 0.2f;
    Ref<Object> aTr;
    float iconAlpha = 0, textAlpha = 0;
    float elevatingTimer = 0, noFlyingTimer = 0;
    float ShowTextMinTime = 5;
};

}  // namespace lirrow
