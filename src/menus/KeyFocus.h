#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Gives the key focus to the first control of a page that is switched on.
void focusFirstControl(Object& page);

/// Lets Return and the pad's confirm button press a button that shows during play, when the arrow keys steer.
class ConfirmShortcut : public Behaviour {
    void onFrame() override;
};

}  // namespace lirrow
