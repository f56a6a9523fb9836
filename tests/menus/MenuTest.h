#pragma once

#include "core/save/SaveAndLoad.h"
#include "engine/canvas/Controls.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"

namespace lirrow {

/// The game's own scenes, worked by input, on a machine that notes what it is asked for.
class MenuTest : public EngineTest, private Host {
protected:
    using Level = GameData::Level;
    using Scheme = CharacterManager::iOS_CONTROL_SCHEME;

    MenuTest() { Application::setHost(this); }
    ~MenuTest() override { Application::setHost(nullptr); }

    /// With this save on the disk; waits until the scene has settled.
    void open(std::string_view scene, const GameData& save = {}) {
        // A save of the scene before, still on its way to the disk, would race this one.
        if (const auto saver = SaveAndLoad::findInstance()) saver->WaitForDisk();
        ASSERT_TRUE(files::replace(SaveAndLoad::file(), save.serialize()));
        load(scene);
        runFor(1.5f);
    }
    /// Once the save in the background is on the disk.
    static GameData onDisk() {
        if (const auto saver = SaveAndLoad::findInstance()) saver->WaitForDisk();
        return GameData::deserialize(files::read(SaveAndLoad::file()).value());
    }

    /// By a path that begins at any active object.
    static Object& at(std::string_view path) {
        const std::size_t slash = path.find('/');
        Object& first = getObject(path.substr(0, slash));
        return slash == path.npos ? first : first.child(path.substr(slash + 1));
    }

    /// Each waits for the pages to come to rest.
    void tapOn(std::string_view control, int times = 1) {
        for (int i = 0; i < times; ++i) tap(at(control).get<Control>().screenPosition());
        runFor(1);
    }
    void type(const std::vector<Key>& keys) {
        for (const Key key : keys) {
            press(key);
            runFor(0.6f);
        }
    }

    [[nodiscard]] bool reaches(std::string_view scene, float seconds) {
        return runUntil([&] { return Scenes::currentName() == scene; }, seconds);
    }

    std::string openedUrl, clipboard;

private:
    void openUrl(const std::string& address) override { openedUrl = address; }
    void setClipboard(const std::string& text) override { clipboard = text; }
};

}  // namespace lirrow
