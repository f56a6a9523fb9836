/*
 * Keeps the defined and the loaded scenes, and queues changes to them rather than making them
 * during the call. A request checks the index, appends a change and hands back a SceneLoad that
 * shares the change's state. applyChanges later takes due changes in queue order, carries each out
 * and then sets its done flag, which a waiting routine watches. Building appends a root to the
 * loaded list, whose front counts as the current scene.
 */
#include "engine/scene/Scenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Stage.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

struct Definition {
    std::string name;
    Scenes::Builder build;
};

struct Loaded {
    int index;
    Ref<Object> root;
};

std::vector<Definition> definitions;
/// The first is the one that was loaded in place.
std::vector<Loaded> loaded;

void build(int index) {
    const Definition& scene = definitions[index];
    Object& root = Stage::makeRoot(scene.name);
    // Listed before it is built, so isLoaded is already true for the builder. If that throws, the
    // scene stays listed with whatever it had made, and onLoaded is still called.
    loaded.push_back({index, root});
    Stage::setTop(root);
    try {
        Stage::build(root, scene.build);
    } catch (const std::exception& error) {
        Log::error(format("scene \"{}\": {}", scene.name, error.what()));
    }
    // After an added scene this hands the top back to the front scene. After a load in place, the
    // front is the new root itself.
    Stage::setTop(loaded.front().root);
    Clip::measureAll();
    if (Scenes::onLoaded) Scenes::onLoaded(index);
}

void unloadIf(const std::function<bool(const Loaded&)>& goes) {
    for (const Loaded& scene : loaded) {
        // The root may already have been destroyed, and using an empty Ref throws. Its entry is
        // still removed below.
        if (goes(scene) && scene.root) scene.root->destroyNow();
    }
    std::erase_if(loaded, goes);
}

}  // namespace

struct Scenes::Change {
    enum class Kind { Load, Add, Unload, ReleaseAssets };

    Kind kind;
    int index = -1;
    long frame = Time::frame();  ///< the first at whose end it may happen
    std::shared_ptr<SceneLoad::State> state = std::make_shared<SceneLoad::State>();
};

std::vector<Scenes::Change> Scenes::pending_;

void SceneLoad::release() {
    if (state_) state_->heldBack = false;
}

SceneLoad::operator Wait() const {
    // Points at done but shares ownership of the whole State, so the flag outlives the queued
    // change. A default SceneLoad gives a null flag, which the scheduler takes as already met.
    return {Wait::Kind::Flag, 0, state_ ? std::shared_ptr<const bool>(state_, &state_->done) : nullptr};
}

int Scenes::define(std::string name, Builder build) {
    definitions.push_back({std::move(name), std::move(build)});
    return count() - 1;
}

void Scenes::redefine(int index, Builder build) { definitions.at(index).build = std::move(build); }
int Scenes::count() { return static_cast<int>(definitions.size()); }
const std::string& Scenes::nameOf(int index) { return definitions.at(index).name; }

std::optional<int> Scenes::indexOf(std::string_view name) {
    const auto found = std::ranges::find(definitions, name, &Definition::name);
    if (found == definitions.end()) return {};
    return static_cast<int>(found - definitions.begin());
}

void Scenes::load(int index) {
    std::erase_if(pending_, [](const Change& other) {
        return other.kind == Change::Kind::Load && other.frame == Time::frame() && !other.state->heldBack;
    });
    request({Change::Kind::Load, index});
}

void Scenes::add(int index) { request({Change::Kind::Add, index}); }
void Scenes::unload(int index) { request({Change::Kind::Unload, index}); }
SceneLoad Scenes::addAsync(int index) { return request({Change::Kind::Add, index, Time::frame() + 1}); }
SceneLoad Scenes::releaseUnusedAssets() { return request({Change::Kind::ReleaseAssets, -1, Time::frame() + 1}); }

SceneLoad Scenes::loadAsync(int index, bool heldBack) {
    SceneLoad load = request({Change::Kind::Load, index, Time::frame() + 1});
    // Reaches the queued change as well, because both hold the same State.
    load.state_->heldBack = heldBack;
    return load;
}

SceneLoad Scenes::request(Change change) {
    // Releasing assets concerns no scene and carries index -1, so it skips the range check.
    if (change.kind != Change::Kind::ReleaseAssets && (change.index < 0 || change.index >= count())) {
        throw ScriptError(format("there is no scene {}", change.index));
    }
    SceneLoad load;
    load.state_ = change.state;
    pending_.push_back(std::move(change));
    return load;
}

int Scenes::current() { return loaded.empty() ? -1 : loaded.front().index; }
bool Scenes::isLoaded(int index) { return std::ranges::count(loaded, index, &Loaded::index) > 0; }

bool Scenes::isLoadedOrLoading(int index) {
    return isLoaded(index) || std::ranges::any_of(pending_, [index](const Change& change) {
               return change.index == index && change.kind != Change::Kind::Unload;
           });
}

void Scenes::applyChanges() {
    const auto isDue = [](const Change& change) { return change.frame <= Time::frame() && !change.state->heldBack; };
    // What a new scene asks for as it is created is due at once, but a scene that reloads itself must not hang us.
    for (int budget = 16; budget > 0; --budget) {
        const auto due = std::ranges::find_if(pending_, isDue);
        if (due == pending_.end()) return;
        // Copied and taken off the queue first, because applying it can add or erase pending
        // changes and so invalidate the iterator. It also keeps unloadAll from dropping the very
        // load being carried out.
        const Change change = *due;
        pending_.erase(due);
        apply(change);
        change.state->done = true;
    }
}

void Scenes::apply(const Change& change) {
    switch (change.kind) {
        // Unloading first leaves the list empty, so the new scene becomes its front and thereby
        // the current one.
        case Change::Kind::Load: unloadAll(); return build(change.index);
        case Change::Kind::Add: return build(change.index);
        case Change::Kind::Unload: return unloadIf([&](const Loaded& scene) { return scene.index == change.index; });
        case Change::Kind::ReleaseAssets: return Rendering::releaseUnusedPictures();
    }
}

void Scenes::unloadAll() {
    unloadIf([](const Loaded&) { return true; });
    // What the old scenes still wanted goes with them.
    std::erase_if(pending_, [](const Change& change) {
        // The assignment is intended: it yields true, so the change is erased, and it frees
        // routines that wait for a load that will not happen.
        return change.kind != Change::Kind::ReleaseAssets && (change.state->done = true);
    });
}

}  // namespace lirrow
