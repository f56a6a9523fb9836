#pragma once

#include "core/pair/CharacterManager.h"

namespace lirrow {

/// Every scene that can be opened first, and shows words or plays the journey, needs it.
void addSaveData(Object& root);

/// All that lies over the journey: hints, touch controls, the pause menu, the logs and a demonstration build's end.
void addFrontEnd(Object& root);

// Other ways into the game
void buildOneTapTitle(Object& root);
void buildKeyboardTitle(Object& root);
void buildCanvasTitle(Object& root);
void buildDropDownTitle(Object& root);
void buildShowFloor(Object& root);
void buildSecondTitle(Object& root);
void buildThirdTitle(Object& root);

// The lake under the earlier hints, buttons and menu; the second has the earlier exits
void buildEarlierHud(Object& root);
void buildEarlierExits(Object& root);

}  // namespace lirrow
