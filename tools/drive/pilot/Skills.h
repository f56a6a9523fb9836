#pragma once

#include <memory>
#include <vector>

#include "drive/pilot/Hands.h"

namespace lirrow {

/// How the pilot gets through one stretch of the game. It may read the scenes, but acts only by its hands.
class Skill {
public:
    virtual ~Skill() = default;

    /// Plays one frame, or returns false if this is not its stretch.
    virtual bool play(Hands& hands) = 0;
};

/// Made anew for every scene that is loaded in place. In each frame, the first that takes the turn plays.
std::vector<std::unique_ptr<Skill>> allSkills();

// Before the game
std::unique_ptr<Skill> titleSkill();

// Chapters I and II
std::unique_ptr<Skill> treesSkill();
std::unique_ptr<Skill> networkSkill();

// Chapter III
std::unique_ptr<Skill> citySkill();

// Chapter IV
std::unique_ptr<Skill> speedingSkill();

// Chapter V
std::unique_ptr<Skill> snowSkill();

// Chapter VI and the ending
std::unique_ptr<Skill> lastClimbSkill();

// The levels of the earlier controllers
std::unique_ptr<Skill> earlierSkill();
std::unique_ptr<Skill> meteorTitleSkill();
std::unique_ptr<Skill> twoStarSkill();

// Anywhere else
std::unique_ptr<Skill> cruisingSkill();

}  // namespace lirrow
