#pragma once

namespace lirrow {

/// One claimer's hold on a flag that many share, such as "the pair is in the mist".
/// It sets the flag only when that is clear, and clears it only if it was the one that set it.
class FlagClaim {
public:
    void keep(bool& flag, bool wanted) {
        if (wanted && !flag) flag = held = true;
        if (!wanted && held) flag = held = false;
    }

private:
    bool held = false;
};

}  // namespace lirrow
