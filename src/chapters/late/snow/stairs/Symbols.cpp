/*
 * Plays the lighting of two kinds of tower symbol, from the switch that a flag throws to the
 * stillness that follows. The first splits the work: a routine changes the halo's numbers step by
 * step while onFrame copies them to the sprites. The second does everything by frame, with its own
 * countdown. Both unlock a circle as soon as lighting begins, and both can end the blizzard when
 * they finish.
 */
#include "chapters/late/snow/stairs/Symbols.h"

#include "chapters/late/snow/Idioms.h"
#include "core/camera/CameraManager.h"
#include "core/camera/CameraMarkers.h"
#include "core/flow/GameController.h"

namespace lirrow {

using namespace snow;
using Utility::Approach;

void SnowLevelActiveSymbol::onCreate() {
    symbolRdr = object().get<SpriteRenderer>();
    haloRdr = object().child("SnowSymbolLight").get<SpriteRenderer>();
    warmLightRdr = object().parent().child("F_bbb").get<SpriteRenderer>();
}

void SnowLevelActiveSymbol::onStart() {
    // The flag is static and would otherwise keep its value from an earlier symbol.
    SnowLevelTimeStop = false;
    ApplyAlphas();
}

void SnowLevelActiveSymbol::onFrame() {
    if (mystate == STATE::LIGHTING) {
        Approach(symbolAlpha, 1, 1);
        ApplyAlphas();
    } else if (mystate == STATE::NORMAL && activated) {
        mystate = STATE::LIGHTING;
        start(ToLightProcess());
        SnowCircles::Circle3Unlocked = true;
    }
}

void SnowLevelActiveSymbol::ApplyAlphas() {
    warmLightRdr->color.a = symbolRdr->color.a = symbolAlpha;
    haloRdr->color.a = symbolHaloAlpha;
}

// mystate must stay LIGHTING until the last step, because onFrame shows the halo's alpha only in
// that state. The blizzard ends before the stillness is lifted, so the snow does not start again
// in between.
Routine SnowLevelActiveSymbol::ToLightProcess() {
    while (haloRdr->object().localScale().x < symbolHaloZoomOutSize) {
        swell(haloRdr->object(), symbolHaloZoomOutSp);
        Approach(symbolHaloAlpha, 0.5f, 1);
        co_await nextFrame();
    }
    CameraManager::ZoomOut(3.5f);
    while (symbolHaloAlpha > 0) {
        Approach(symbolHaloAlpha, 0, 1);
        co_await nextFrame();
    }

    SnowLevelTimeStop = true;
    co_await seconds(StillTime);
    if (LastStair) SnowWind::SnowBlizzardFinished = true;
    SnowLevelTimeStop = false;
    object().getInChildren<CameraAttractor>().active = false;
    mystate = STATE::LIGHTED;
}

void NewSnowActivateStar::onStart() {
    mystate = STATE::Normal;
    symbolRdr = object().get<SpriteRenderer>();
    haloRdr = object().child("SnowSymbolLight").get<SpriteRenderer>();
    SymbolLightOriginAlpha = haloRdr->color.a;
    mySymbolAlpha = symbolRdr->color.a;
    marks = CircleMarks::inScene();
}

void NewSnowActivateStar::onFrame() {
    if (mystate == STATE::Normal) {
        Breathe();
    } else if (mystate == STATE::Lighting) {
        Light();
    }
    symbolRdr->color.a = mySymbolAlpha;
    haloRdr->color.a = myLightAlpha;
}

void NewSnowActivateStar::Breathe() {
    // The direction flips outside the range from 0.1 to the halo's starting alpha. At a sixth per
    // second, a rise from 0.1 to 0.7 takes 3.6 seconds.
    if (mySymbolAlpha < 0.1f || mySymbolAlpha > SymbolLightOriginAlpha) TempSwitch = !TempSwitch;
    const float breath = (TempSwitch ? 1 : -1) * Time::delta() / 6;
    mySymbolAlpha += breath;
    myLightAlpha += breath;
    if (!SnowActivated) return;
    mystate = STATE::Lighting;
    // flagAt may give null, and then no circle is unlocked though the symbol still lights.
    if (bool* unlocked = marks.flagAt(object().z())) *unlocked = true;
}

void NewSnowActivateStar::Light() {
    riseTo(mySymbolAlpha, 0.6f);
    if (haloRdr->object().localScale().x < 12) {
        swell(haloRdr->object(), 10);
        riseTo(myLightAlpha, 0.5f);
    } else if (myLightAlpha >= 0) {
        myLightAlpha -= Time::delta();
    }
    if (myLightAlpha <= 0 && StillTime > 0) {
        StillTime -= Time::delta();
        // exchange returns the old value, so the slowdown is requested in the first frame of the
        // countdown only.
        if (!std::exchange(SnowLevelTimeSlowed, true)) GameController::SetTimeScaleForTime2(0.1f, 0.45f, 2, 1);
    }
    if (StillTime <= 0) Conclude();
}

void NewSnowActivateStar::Conclude() {
    // The first part that is set wins, and LastStair counts only when none of the three is.
    if (SnowLevelPart1 || SnowLevelPart2 || SnowLevelPart3) {
        getObject("StormStageMark").setPosition({0, 0, SnowLevelPart1 ? 9562 : SnowLevelPart2 ? 9857 : 10186});
    } else if (LastStair) {
        SnowWind::SnowBlizzardFinished = true;
    }
    mystate = STATE::Lighted;
}

}  // namespace lirrow
