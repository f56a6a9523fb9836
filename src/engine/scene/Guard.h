#pragma once

#include <exception>
#include <string>

#include "engine/scene/Component.h"

namespace lirrow {

/// A class's name as it is written in the code.
std::string className(const std::type_info& type);

void reportScriptError(const Component& component, const std::exception& error);

/// Runs some of a component's code. If that throws, it is reported and the frame goes on.
template <class Call>
void guarded(const Component& component, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        reportScriptError(component, error);
    }
}

}  // namespace lirrow
