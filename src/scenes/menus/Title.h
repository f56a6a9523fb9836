#pragma once

#include "menus/title/TitleScreenManager.h"
#include "menus/title/iOSMenuManager.h"

namespace lirrow::title {

/// What every title over the tower has: the camera with its animations, the fade, and the object "Manager".
TitleScreenManager& addStage(Object& root);

/// The seven pages, side by side under the menu's object.
void addPages(iOSMenuManager& menu);

}  // namespace lirrow::title
