#pragma once

#include "menus/title/TitleScreenManager.h"
#include "menus/title/iOSMenuManager.h"

namespace lirrow::title {

/// What every title over the tower has: the camera with its animations, the fade, and the object "Manager".
TitleScreenManager& addStage(Object& root);

/// Whether a point, given from the tower's top, is seen behind the small words of the cover.
bool liesBehindWords(Vec3 offset);

/// How many it takes to start a new game or a chapter.
enum class Taps { One, Two };

/// The seven pages, side by side under the menu's object.
void addPages(iOSMenuManager& menu, Taps taps);

}  // namespace lirrow::title
