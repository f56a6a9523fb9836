#pragma once

#include <filesystem>
#include <future>

#include "core/save/GameData.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Owns the save record: reads it once, mirrors a running game into it and writes every change.
/// The first one outlives its scene; later ones remove themselves.
class SaveAndLoad : public Behaviour, public OnePerScene<SaveAndLoad> {
public:
    GameData gameData;

    static GameData& record() { return instance().gameData; }
    static std::filesystem::path file();

    /// The file is written on a thread of its own, so that play never waits for the disk. A failure leaves the old
    /// file whole, and a warning in a later frame.
    void Save() const;
    /// Until the last save is on the disk, or has been warned about.
    void WaitForDisk() const;
    void SetLanguage(LANGUAGE language);

    // What these unlock reaches the file with the next save.
    void UnlockAll();
    void CheatCodeUnlock();
    /// For developers: unlocks everything or, the second time, erases the record.
    void TestingUnlockHalf();

private:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override { WaitForDisk(); }
    void Load();
    void SetAside(std::string_view problem);
    void Reset();
    void MirrorGame();

    static constexpr std::size_t largestFile = 64 * 1024;
    GameData::Level currentCheckPointLevel = GameData::Level::NONE;
    bool testingUnlocked = false;

    struct Writing {
        std::filesystem::path file;
        std::future<bool> written;
    };
    mutable Writing writing;
};

/// The developers' unlock, as a button.
class TestUnlockMenuOptions : public Behaviour {
public:
    void OnClick() { SaveAndLoad::instance().TestingUnlockHalf(); }
};

}  // namespace lirrow
