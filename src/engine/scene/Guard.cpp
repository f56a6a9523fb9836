/*
 * Makes readable class names and uses them to log which component on which object threw what.
 */
#include "engine/scene/Guard.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/scene/Object.h"
#include "engine/system/Log.h"

namespace lirrow {

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            std::free);
    const std::string name = plain ? plain.get() : type.name();
    // Looking back from the first `<` keeps scopes inside template arguments out of it:
    // `lirrow::Holder<lirrow::Door>` becomes `Holder<lirrow::Door>`. Without a `<`, the search
    // starts at the end.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void reportScriptError(const Component& component, const std::exception& error) {
    Log::error(format("{} on \"{}\": {}", className(typeid(component)), component.object().path(), error.what()));
}

}  // namespace lirrow
