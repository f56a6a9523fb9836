#include "drive/pilot/Skills.h"

namespace lirrow {

std::vector<std::unique_ptr<Skill>> allSkills() {
    std::vector<std::unique_ptr<Skill>> skills;
    // The levels of the earlier controllers, whatever stage the journey was left in
    skills.push_back(earlierSkill());
    skills.push_back(meteorTitleSkill());
    skills.push_back(twoStarSkill());

    // Before the game
    skills.push_back(titleSkill());

    // Chapters I and II
    skills.push_back(treesSkill());
    skills.push_back(networkSkill());

    // Chapter III
    skills.push_back(citySkill());

    // Chapter IV
    skills.push_back(speedingSkill());

    // Chapter V
    skills.push_back(snowSkill());

    // Chapter VI and the ending
    skills.push_back(lastClimbSkill());

    // Anywhere else
    skills.push_back(cruisingSkill());

    return skills;
}

}  // namespace lirrow
