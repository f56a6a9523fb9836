#pragma once

#include "chapters/late/snow/stairs/Circles.h"

namespace lirrow {

/// The tower symbol at the top of a stair chain. Lighting it unlocks the third circle, and time stands still a while.
/// Its halo is the child "SnowSymbolLight", its warm light the sibling "F_bbb".
class SnowLevelActiveSymbol : public Behaviour {
public:
    enum class STATE { NORMAL, LIGHTING, LIGHTED };

    static inline bool SnowLevelTimeStop = false;  ///< the snow hangs in the air

    STATE mystate = STATE::NORMAL;
    bool activated = false;
    bool LastStair = false;  ///< its stillness ends with the blizzard's end

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void ApplyAlphas();
    Routine ToLightProcess();

    static constexpr float StillTime = 8, symbolHaloZoomOutSp = 5, symbolHaloZoomOutSize = 6;
    float symbolAlpha = 0, symbolHaloAlpha = 0;
    Ref<SpriteRenderer> symbolRdr, haloRdr, warmLightRdr;
};

/// The older symbol. It breathes until it is switched on, then unlocks the circle at its height and slows time.
class NewSnowActivateStar : public Behaviour {
public:
    enum class STATE { Normal, Lighting, Lighted };

    STATE mystate = STATE::Normal;
    bool SnowActivated = false;
    /// What follows its stillness: the first three move "StormStageMark", the last ends the blizzard.
    bool SnowLevelPart1 = false, SnowLevelPart2 = false, SnowLevelPart3 = false, LastStair = false;

private:
    void onStart() override;
    void onFrame() override;
    void Breathe();
    void Light();
    void Conclude();

    float SymbolLightOriginAlpha = 0, myLightAlpha = 0, mySymbolAlpha = 0, StillTime = 5;
    bool TempSwitch = false;  ///< breathing in
    bool SnowLevelTimeSlowed = false;
    CircleMarks marks;
    Ref<SpriteRenderer> symbolRdr, haloRdr;
};

}  // namespace lirrow
