/*
 * Tests the save from its bytes up to what the player sees. The first group reads and writes the
 * record's format in memory, against a stored sample and damaged variants of it. The Save fixture
 * then runs SaveAndLoad on real files: begin() loads or creates the record, play or a key press
 * changes it, and the file is read back. As writing happens in the background, the file may only
 * be looked at after settle(). The last test follows the language from the record to the widgets.
 */
#include "core/flow/GameController.h"
#include "core/save/Language.h"
#include "core/save/SaveAndLoad.h"
#include "core/shared_state/SnowWind.h"
#include "engine/render/TextRenderer.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "scenes/menus/Widgets.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

using Level = GameData::Level;
using STAGE = CharacterManager::STAGE;
using nrbf::Bytes;

/// Written by another implementation of the format.
Bytes foreignSave() { return files::read("fixtures/foreignSave.dat").value(); }

// Must hold the same values as the sample file, since it serves as the expected result of reading
// it.
constexpr GameData foreignRecord{.beginningSceneSkippable = true,
                                 .twoPlayersUnlocked = true,
                                 .levelToContinue = Level::SNOW_NORESCUE,
                                 .singlePlayerLevelUnlocked = Level::VI,
                                 .twoPlayersLevelUnlocked = Level::III,
                                 .language = LANGUAGE::CNT};

// Gives the bytes behind the first place where the marker occurs, or none if it doesn't occur.
Bytes after(const Bytes& stream, std::string_view marker) {
    return {std::ranges::search(stream, marker).end(), stream.end()};
}

// Overwrites bytes in place and keeps the length. The patch must fit between the offset and the
// end, as nothing checks that here.
Bytes patched(std::size_t offset, const Bytes& patch) {
    Bytes stream = foreignSave();
    std::ranges::copy(patch, stream.begin() + static_cast<std::ptrdiff_t>(offset));
    return stream;
}

TEST(SaveFormat, AgreesWithAnotherWriterInAllButTheLibraryName) {
    EXPECT_EQ(GameData::deserialize(foreignSave()), foreignRecord);
    // The library name stands before the marker, so cutting there leaves the part in which both
    // writers must agree byte for byte.
    EXPECT_EQ(after(foreignRecord.serialize(), "Token=null"), after(foreignSave(), "Token=null"));
}

TEST(SaveFormat, ReadsLongNamesAndLibrariesNamedLate) {
    // 300 doesn't fit into the seven bits that a length byte of this format carries, so the length
    // takes two bytes.
    const std::string longName(300, 'x');
    Bytes stream = nrbf::write({"A", {{longName, nrbf::Instance{"B", {{"n", -7}}}}}}, longName);
    const Bytes library{0x0C, 9, 0, 0, 0, 1, 'L'}, innerRecord{0x05, 0xFD, 0xFF};
    // Puts the library record right before the inner object, after the outer one has already
    // begun.
    stream.insert(std::ranges::search(stream, innerRecord).begin(), library.begin(), library.end());

    const nrbf::Member member = nrbf::read(stream).members.at(0);
    EXPECT_EQ(member.name, longName);
    EXPECT_EQ(std::get<std::int32_t>(std::get<nrbf::Instance>(member.value).members.at(0).value), -7);
}

TEST(SaveFormat, RefusesCutAndHostileStreams) {
    const Bytes whole = foreignSave();
    // Covers every proper beginning of the file, the empty one included. The whole file is left
    // out, as it is valid.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(GameData::deserialize(std::span(whole).first(size)), nrbf::FormatError) << size;

    Bytes endless(whole.begin(), whole.begin() + 0x1BC);
    for (int i = 0; i < 5000; ++i) endless.insert(endless.end(), {1, 9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    // The offsets belong to this very sample file and must be found again if it is ever replaced.
    // Huge counts and lengths have to end in a FormatError too: a failed attempt to set aside that
    // much memory would throw another type and fail the test.
    const std::pair<const char*, Bytes> cases[] = {
        {"a record within itself", endless},
        {"two billion members", patched(0x60, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"a name of two gigabytes", patched(0x57, {0xFF, 0xFF, 0xFF, 0xFF, 0x07})},
        {"another class", patched(0x58, {'N'})},
        {"a class never described", patched(0x234, {0x77})},
        {"a fourth language", patched(0x269, {3})},
        {"a negative level", patched(0x22B, {0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& [what, stream] : cases) EXPECT_THROW(GameData::deserialize(stream), nrbf::FormatError) << what;
}

class Save : public EngineTest {
protected:
    // Starts the saver, gives it two frames to load or create the record, and returns the live
    // record, not a copy. Files and settings that matter to the start must be in place before.
    GameData& begin() {
        add<SaveAndLoad>();
        run(2);
        return SaveAndLoad::record();
    }
    /// The save is written in the background: these wait for it.
    static void settle() {
        // There may be no saver at this point, and then there is nothing to wait for.
        if (const auto saver = SaveAndLoad::findInstance()) saver->WaitForDisk();
    }
    static GameData onDisk() {
        settle();
        return GameData::deserialize(files::read(SaveAndLoad::file()).value());
    }
    int failedWrites() const {
        settle();
        return logged("Cannot write");
    }
    // The assertion leaves only this function when it fails; the calling test goes on.
    static void write(const Bytes& bytes) { ASSERT_TRUE(files::replace(SaveAndLoad::file(), bytes)); }
};

TEST_F(Save, AFirstStartWritesANewRecordInTheSystemsLanguageAndKeepsItAcrossScenes) {
    Application::settings.language = SystemLanguage::TraditionalChinese;
    const GameData& record = begin();
    EXPECT_EQ(onDisk(), GameData{.language = LANGUAGE::CNT});

    load("splash");
    run();
    EXPECT_EQ(findAll<SaveAndLoad>().size(), 1u);
    // The same address shows that the record survived the change of scene, rather than being
    // loaded again with equal values.
    EXPECT_EQ(&SaveAndLoad::record(), &record);
}

TEST_F(Save, AnUnreadableFileIsKeptBeforeItIsReplaced) {
    Bytes huge = foreignSave();
    // A readable record padded to 1 MiB must be refused as well, although its beginning is sound.
    huge.resize(1 << 20);
    for (const Bytes& unreadable : {patched(0x269, {3}), huge}) {
        write(unreadable);
        EXPECT_EQ(begin(), GameData{});
        EXPECT_EQ(onDisk(), GameData{});
        EXPECT_EQ(files::read(folder / "gameData.dat.bad"), unreadable);
        // The saver outlives scenes, so it has to be removed for the next pass to start a new one
        // that reads the file.
        SaveAndLoad::instance().object().destroyNow();
    }
}

TEST_F(Save, AFailedWriteWarnsAndPlayGoesOn) {
    write({});
    // Every path below a plain file is impossible, so both the first record and the change of
    // language fail to be written. The language still changes in memory.
    Application::settings.saveFolder = SaveAndLoad::file();  // a file, where a folder is needed
    begin();
    press(Key::L);
    EXPECT_EQ(failedWrites(), 2);
    EXPECT_EQ(SaveAndLoad::record().language, LANGUAGE::CNT);
}

TEST_F(Save, AFailedWriteLeavesTheOldFileWhole) {
    write(foreignSave());
    // A folder of that name blocks the new file. As the old record loads well, the start writes
    // nothing, and the key press causes the one failure.
    std::filesystem::create_directory(folder / "gameData.dat.new");  // where the new record is written first
    begin();
    press(Key::L);
    EXPECT_EQ(failedWrites(), 1);
    EXPECT_EQ(SaveAndLoad::record().language, LANGUAGE::CN);
    EXPECT_EQ(onDisk(), foreignRecord);
}

TEST_F(Save, SpaceUnlocksAndErasesOnlyForDevelopers) {
    write(foreignSave());
    const GameData& record = begin();
    press(Key::Space);
    press(Key::Space);
    // Without the developer setting, neither press may leave a trace in the file.
    EXPECT_EQ(onDisk(), foreignRecord);

    Application::settings.developer = true;
    // The first press unlocks the levels and the second erases the record, so the order of these
    // checks matters.
    press(Key::Space);
    EXPECT_EQ(record.twoPlayersLevelUnlocked, Level::VI);
    EXPECT_EQ(record.levelToContinue, Level::III);
    press(Key::Space);
    EXPECT_EQ(onDisk(), GameData{});
}

TEST_F(Save, MirrorsTheJourney) {
    begin();
    GameController::isInGame = true;
    // Stage V stands for two levels, told apart by whether the blizzard is over. Stage II gives no
    // level yet, and END keeps VI.
    const std::tuple<STAGE, bool, Level> journey[] = {
        {STAGE::II, false, Level::NONE},     {STAGE::III, false, Level::III},
        {STAGE::IV, false, Level::IV},       {STAGE::V, false, Level::SNOW_NORESCUE},
        {STAGE::V, true, Level::QUIET_SNOW}, {STAGE::VI, true, Level::VI},
        {STAGE::END, true, Level::VI}};
    for (const auto& [stage, calm, level] : journey) {
        CharacterManager::gameStage = stage;
        SnowWind::SnowBlizzardFinished = calm;
        run();
        EXPECT_EQ(
            onDisk(),
            (GameData{.beginningSceneSkippable = true, .levelToContinue = level, .singlePlayerLevelUnlocked = level}));
    }

    CharacterManager::endState = CharacterManager::EndState::LIGHTENED;
    run();
    // Reaching the light unlocks play for two and clears the level to continue, while the unlocked
    // level stays.
    EXPECT_EQ(onDisk(), (GameData{.beginningSceneSkippable = true,
                                  .twoPlayersUnlocked = true,
                                  .singlePlayerLevelUnlocked = Level::VI}));
}

TEST_F(Save, AChapterStartCountsAtOnceAndForItsModeAlone) {
    write(foreignSave());
    begin();
    GameController::isInGame = TitleChoice::twoPlayerMode = true;
    // The start at IV lifts the level for two players from the sample's III within one frame. The
    // level for a single player is already VI and must not be touched.
    ChapterStart::_TestLevel = Level::IV;
    run();
    EXPECT_TRUE(onDisk().wasPlayingTwoPlayers);
    EXPECT_EQ(onDisk().levelToContinue, Level::IV);
    EXPECT_EQ(onDisk().twoPlayersLevelUnlocked, Level::IV);
    EXPECT_EQ(onDisk().singlePlayerLevelUnlocked, Level::VI);
}

TEST_F(Save, EverySelectorFollowsTheLanguageKey) {
    // The widgets exist before the saver does, so they have to take up the language when it comes
    // and follow it after that.
    const Object& words = widgets::addWords(root(), words::begin, {});
    const Object& text = widgets::addWorldWords(root(), words::begin, 1, {});
    const Object& sprite = widgets::addWordSprite(root(), "quit", 1, {});
    const Object& logo = widgets::addLogo(root(), 100, {});
    begin();

    const std::string english = "A poetic journey of two stars. #LirrowTheGame https://example.org/lirrow";
    // Each press moves one step on, from English through CNT and CN back to English. CNT shares
    // the English message.
    const std::pair<std::string_view, std::string> turns[] = {
        {"CNT", english}, {"CN", "《琉洛》，两颗星星的诗意之旅 https://example.org/lirrow"}, {"EN", english}};
    for (const auto& [shown, shareText] : turns) {
        press(Key::L);
        runFor(0.5f);
        EXPECT_EQ(LocalizedText::shareScreenshotMessage(), shareText);
        // Each widget has one child per language. The words switch whole objects, the text and
        // sprite only their renderers, and the logo fades; hence the half second of waiting and
        // the tolerance on its alpha.
        for (const std::string_view version : LanguageSelect::versionNames) {
            EXPECT_EQ(words.child(version).isActive(), version == shown);
            EXPECT_EQ(text.child(version).get<TextRenderer>().enabled(), version == shown);
            EXPECT_EQ(sprite.child(version).get<SpriteRenderer>().enabled(), version == shown);
            EXPECT_NEAR(logo.child(version).get<Image>().color.a, version == shown ? 0.5 : 0, 0.03);
        }
    }
}

}  // namespace
}  // namespace lirrow
