#pragma once

#include "core/pair/CharacterManager.h"
#include "core/save/Nrbf.h"
#include "core/shared_state/FrontEnd.h"

namespace lirrow {

/// Simplified Chinese, English, traditional Chinese. The save file holds these numbers.
enum class LANGUAGE { CN, EN, CNT };

/// The player's progress and settings.
struct GameData {
    using Level = ChapterStart::TESTINGLEVEL;

    bool beginningSceneSkippable = false;
    bool twoplayersUnlockHintShownDone = false;
    bool twoPlayersUnlocked = false;
    bool wasPlayingTwoPlayers = false;
    CharacterManager::iOS_CONTROL_SCHEME controlScheme = CharacterManager::iOS_CONTROL_SCHEME::HORIZONTAL_SPLIT;
    Level levelToContinue = Level::NONE;
    Level singlePlayerLevelUnlocked = Level::NONE;
    Level twoPlayersLevelUnlocked = Level::NONE;
    LANGUAGE language = LANGUAGE::EN;

    /// The highest chapter start reached in the mode that was chosen on the title.
    Level& levelUnlocked() { return TitleChoice::twoPlayerMode ? twoPlayersLevelUnlocked : singlePlayerLevelUnlocked; }

    nrbf::Bytes serialize() const;
    /// Throws `nrbf::FormatError` for anything but a whole record with every number in its range.
    static GameData deserialize(std::span<const std::uint8_t> stream);

    friend bool operator==(const GameData&, const GameData&) = default;
};

}  // namespace lirrow
