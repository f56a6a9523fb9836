/*
 * Polls star B's height and the shared end state; the leading check ends the work once the hint
 * has been destroyed.
 */
#include "chapters/light/checkpoints/EndHInt.h"

#include "chapters/light/checkpoints/HintCollect.h"
#include "core/shared_state/EarlierFlags.h"

namespace lirrow {

void EndHInt::onFrame() {
    if (!endHint) return;
    if (bTr->z() > object().z() && !std::exchange(isUsed, true)) endHint->get<HintCollect>().setEnabled(true);
    if (EarlierFlags::myEndState == EarlierFlags::EndState::FALL) endHint->destroy();
}

}  // namespace lirrow
