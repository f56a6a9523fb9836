#pragma once

#include "drive/pilot/Skills.h"

namespace lirrow {

/// A test's player. Its journey is the proof that the game can be finished.
class Pilot {
public:
    explicit Pilot(int players) : hands_(players) {}

    /// Forgets what it knew of the last scene.
    void enterScene() { skills_ = allSkills(); }

    /// Chooses what to press in the next frame.
    void play() {
        for (const auto& skill : skills_) {
            if (skill->play(hands_)) break;
        }
        hands_.apply();
    }

private:
    Hands hands_;
    std::vector<std::unique_ptr<Skill>> skills_;
};

}  // namespace lirrow
