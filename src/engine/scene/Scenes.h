#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace lirrow {

/// A scene load that is under way. A routine can `co_await` it.
class SceneLoad {
public:
    SceneLoad() = default;

    /// Lets a load that was held back go ahead.
    void release();

    operator Wait() const;

private:
    friend class Scenes;
    struct State {
        bool done = false, heldBack = false;
    };

    std::shared_ptr<State> state_;
};

/// The scenes of the program, by index. Every change happens at the end of a frame.
class Scenes {
public:
    /// Describes a scene by adding objects under its root.
    using Builder = std::function<void(Object& root)>;

    /// Returns the scene's index: 0 for the first that is defined, and so on.
    static int define(std::string name, Builder build);
    /// Gives a scene that is already defined other contents.
    static void redefine(int index, Builder build);
    static int count();
    static const std::string& nameOf(int index);
    static std::optional<int> indexOf(std::string_view name);

    /// In place of every loaded scene, at the end of this frame. Of several such calls the last counts.
    static void load(int index);
    /// Beside the loaded scenes, at the end of this frame.
    static void add(int index);
    /// The same two, done in a later frame.
    static SceneLoad loadAsync(int index, bool heldBack = false);
    static SceneLoad addAsync(int index);
    static void unload(int index);
    /// Frees the pictures that nothing shows, in a later frame. A routine can `co_await` it.
    static SceneLoad releaseUnusedAssets();

    /// The scene that was last loaded in place.
    static int current();
    static const std::string& currentName() { return nameOf(current()); }
    static bool isLoaded(int index);
    static bool isLoadedOrLoading(int index);

    /// Told the index of each scene once it has loaded.
    static inline std::function<void(int)> onLoaded;

    /// For the engine: carries out the changes that are due.
    static void applyChanges();
    static void unloadAll();

private:
    struct Change;
    static std::vector<Change> pending_;

    static SceneLoad request(Change change);
    static void apply(const Change& change);
};

}  // namespace lirrow
