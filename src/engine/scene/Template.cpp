/*
 * Turns named builders into objects in the scene; copies of a Template share one Data, so a change
 * through one shows in all.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/scene/Stage.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

int identityOf(const std::string& name) {
    static std::map<std::string, int> identities;
    // The first name gets 1, the next one 2, and the first name again still 1.
    return identities.try_emplace(name, static_cast<int>(identities.size()) + 1).first->second;
}

}  // namespace

Template::Template(std::string name, Builder build, Rotation rotation, Vec3 scale) {
    const int identity = identityOf(name);
    data_ = std::make_shared<Data>(Data{std::move(name), identity, std::move(build), rotation, scale});
}

Template::Data& Template::data() const {
    if (!data_) throw ScriptError("used a template that was never set");
    return *data_;
}

Object& Template::copy(Vec3 position, Rotation rotation, Ref<Object> parent) const {
    Object& made = (parent ? *parent : Stage::top()).addChild(name() + "(Clone)");
    made.setRotation(rotation).setLocalScale(scale()).setPosition(position);
    // Within another build, the creation steps wait for the outer one to end.
    Stage::build(made, data().build);
    return made;
}

}  // namespace lirrow
