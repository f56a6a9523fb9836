#pragma once

#include "drive/pilot/Skills.h"

namespace lirrow {

/// A test's player. Its journey is the proof that the game can be finished.
class Pilot {
public:
    /// Forgets what it knew of the last scene.
    void enterScene() { skills_ = allSkills(); }

    /// Chooses what to press in the next frame.
    void play(Hands& hands) {
        for (const auto& skill : skills_) {
            if (skill->play(hands)) return;
        }
    }

private:
    std::vector<std::unique_ptr<Skill>> skills_;
};

}  // namespace lirrow
