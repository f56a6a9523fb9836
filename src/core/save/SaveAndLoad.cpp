/*
 * Keeps one GameData record in memory in step with a file in the save folder. The first instance
 * loads the record when it is created; while a game runs, each frame copies the game's progress
 * into it and saves if something changed. Saves run on a background thread through a single
 * future, which must be collected before the next one starts. A missing or unreadable file leads
 * to a fresh record, written at once.
 */
#include "core/save/SaveAndLoad.h"

#include "core/flow/GameController.h"
#include "core/shared_state/SnowWind.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

namespace lirrow {
namespace {

using Level = GameData::Level;

// Any system language other than the two Chinese ones gives EN.
LANGUAGE systemLanguage() {
    switch (Application::settings.language) {
        case SystemLanguage::SimplifiedChinese: return LANGUAGE::CN;
        case SystemLanguage::TraditionalChinese: return LANGUAGE::CNT;
        default: return LANGUAGE::EN;
    }
}

LANGUAGE following(LANGUAGE language) {
    return language == LANGUAGE::CN ? LANGUAGE::EN : language == LANGUAGE::EN ? LANGUAGE::CNT : LANGUAGE::CN;
}

// The ending is no level of its own, so END hands back the level passed in. Stage V covers two
// levels, told apart by whether the blizzard is over.
Level levelOfStage(Level levelSoFar) {
    using enum CharacterManager::STAGE;
    switch (CharacterManager::gameStage) {
        case III: return Level::III;
        case IV: return Level::IV;
        case V: return SnowWind::SnowBlizzardFinished ? Level::QUIET_SNOW : Level::SNOW_NORESCUE;
        case VI: return Level::VI;
        case END: return levelSoFar;
        default: return Level::NONE;
    }
}

}  // namespace

std::filesystem::path SaveAndLoad::file() { return Application::settings.saveFolder / "gameData.dat"; }

void SaveAndLoad::onCreate() {
    // A duplicate returns before Load, so it never touches the file; its onDestroy finds no
    // pending save and does nothing.
    if (&instance() != this) {
        setEnabled(false);
        object().destroy();
        return;
    }
    Load();
    object().surviveSceneLoads();
}

void SaveAndLoad::Load() {
    std::error_code error;
    // On a first run there is no file, and the game starts from a fresh record.
    if (!std::filesystem::exists(file(), error)) return Reset();

    const auto bytes = files::read(file(), largestFile);
    if (!bytes) return SetAside("too large, or not to be opened");
    try {
        // The record is assigned only if deserialize returns, so malformed bytes never leave it
        // half filled.
        gameData = GameData::deserialize(*bytes);
    } catch (const nrbf::FormatError& problem) {
        SetAside(problem.what());
    }
}

void SaveAndLoad::SetAside(std::string_view problem) {
    // Gives gameData.dat.bad. The rename has to come before Reset, which writes a new file under
    // the old name.
    const std::filesystem::path kept = file() += ".bad";
    std::error_code error;
    std::filesystem::rename(file(), kept, error);
    Log::warning(
        format("The save is unreadable ({}): {} {}", problem, error ? "cannot keep it as" : "kept as", kept.string()));
    Reset();
}

void SaveAndLoad::Reset() {
    // Fields that are not named here fall back to their defaults, so only the language survives
    // from the system.
    gameData = {.language = systemLanguage()};
    Save();
}

void SaveAndLoad::Save() const {
    WaitForDisk();  // one save at a time, so that the last one wins
    writing.file = file();
    // The bytes are made here and captured by value, so the thread never reads gameData while play
    // changes it. The async policy matters: a deferred task would not start until get, and onFrame
    // would never see it ready.
    writing.written = std::async(std::launch::async, [file = writing.file, bytes = gameData.serialize()] {
        return files::replace(file, bytes);
    });
}

void SaveAndLoad::WaitForDisk() const {
    // get empties the future, so each result is reported once and a second call returns at once.
    if (writing.written.valid() && !writing.written.get())
        Log::warning(format("Cannot write {}", writing.file.string()));
}

void SaveAndLoad::SetLanguage(LANGUAGE language) {
    gameData.language = language;
    Save();
}

void SaveAndLoad::onFrame() {
    // A wait of zero seconds only polls, so a slow disk does not hold up the frame.
    if (writing.written.valid() && writing.written.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        WaitForDisk();
    if (Application::isDeveloper() && Input::wentUp(Key::Space)) TestingUnlockHalf();
    if (Input::wentUp(Key::L)) SetLanguage(following(gameData.language));
    if (!GameController::isInGame) return;

    // Copied after the keys are handled, so the comparison sees only what MirrorGame changes.
    const GameData before = gameData;
    MirrorGame();
    if (gameData != before) Save();
}

void SaveAndLoad::MirrorGame() {
    const bool journeyComplete = CharacterManager::endState > CharacterManager::EndState::STRAIGHTUP;
    // std::max here and below relies on the order of Level's enumerators.
    currentCheckPointLevel = std::max(levelOfStage(currentCheckPointLevel), ChapterStart::_TestLevel);

    gameData.beginningSceneSkippable = true;
    // Unlocks only grow: this flag is never cleared here, and the unlocked level never drops when
    // an earlier stage is replayed. The level to continue does follow the current game, and is
    // NONE once the journey is complete.
    gameData.twoPlayersUnlocked |= journeyComplete;
    gameData.wasPlayingTwoPlayers = TitleChoice::twoPlayerMode;
    gameData.controlScheme = CharacterManager::iOSControlScheme;
    gameData.levelToContinue = journeyComplete ? Level::NONE : currentCheckPointLevel;
    gameData.levelUnlocked() = std::max(gameData.levelUnlocked(), currentCheckPointLevel);
}

void SaveAndLoad::UnlockAll() {
    gameData.twoPlayersUnlocked = true;
    gameData.singlePlayerLevelUnlocked = gameData.twoPlayersLevelUnlocked = Level::VI;
}

void SaveAndLoad::CheatCodeUnlock() {
    UnlockAll();
    gameData.beginningSceneSkippable = true;
    testingUnlocked = true;
}

void SaveAndLoad::TestingUnlockHalf() {
    // The flag is cleared as it is tested, so calls alternate between unlocking and resetting.
    // CheatCodeUnlock sets it too, so the first call after a cheat code resets.
    if (std::exchange(testingUnlocked, false)) return Reset();
    CheatCodeUnlock();
    gameData.levelToContinue = Level::III;
}

}  // namespace lirrow
