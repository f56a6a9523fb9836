#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"

namespace lirrow {

/// The real engine without a window, on a fixed clock, in an empty scene of 1280 by 720 with a fresh data folder.
/// Objects made here get their creation and start steps in the next frame. A script error fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// The root of the empty scene.
    Object& root() { return *root_; }
    Object& place(std::string_view name, Vec3 at = {}) { return Object::create(name, at); }
    /// A component on a new object.
    template <class T>
    T& add(Vec3 at = {}) {
        return place({}, at).add<T>();
    }
    /// One of the game's own scenes, in place of this one. Runs the frame at whose end it loads.
    void load(std::string_view scene);

    void run(int frames = 1);
    void runFor(float realSeconds);
    /// False if the time runs out first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, float realSeconds = 60);

    /// Both act from the next frame on.
    void hold(Key key) { InputFeed::key(key, true); }
    void release(Key key) { InputFeed::key(key, false); }
    /// Each runs a frame down and a frame up.
    void press(Key key);
    void tap(Vec2 pixel);

    /// How many logged lines hold this text.
    int logged(std::string_view text) const;

    float fps = 60;
    int expectedErrors = 0;
    std::filesystem::path folder;  ///< saves, logs and pictures go here

private:
    Ref<Object> root_;
    std::vector<std::string> lines_;
};

}  // namespace lirrow
