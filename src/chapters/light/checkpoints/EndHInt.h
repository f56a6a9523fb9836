#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Switches on the pointer to an older level's end once star B has passed this height, and removes it at the fall.
class EndHInt : public Behaviour {
public:
    Ref<Object> endHint;  ///< carries a disabled `HintCollect`
    Ref<Object> bTr;

private:
    void onFrame() override;

    bool isUsed = false;
};

/// Puts that end somewhere else in every game.
class EndHintRandomizer : public Behaviour {
    void onStart() override { object().move({Random::play.whole(-reach, reach), 0, 0}); }

    static constexpr int reach = 125;
};

}  // namespace lirrow
