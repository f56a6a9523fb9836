#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace lirrow {

/// A value that changes through keys, given in rising order. It holds still before the first and after the last.
template <class Value>
class Keyed {
public:
    struct Key {
        constexpr Key(Number auto at, Value value) : at(static_cast<float>(at)), value(value) {}
        float at;
        Value value;
    };

    Keyed() = default;
    /// Straight from key to key.
    Keyed(std::initializer_list<Key> keys) : keys_(keys) {}

    /// Eases out of each key and into the next.
    static Keyed eased(std::initializer_list<Key> keys) {
        Keyed curve(keys);
        curve.eased_ = true;
        return curve;
    }

    bool empty() const { return keys_.empty(); }

    Value operator()(float at) const {
        if (keys_.empty()) return {};
        const auto next = std::ranges::upper_bound(keys_, at, {}, &Key::at);
        if (next == keys_.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys_.end()) return last.value;
        const float fraction = progress(last.at, next->at, at);
        return lerp(last.value, next->value, eased_ ? smooth(fraction) : fraction);
    }

private:
    std::vector<Key> keys_;
    bool eased_ = false;
};

using Curve = Keyed<float>;
using Path = Keyed<Vec3>;
using Gradient = Keyed<Color>;

}  // namespace lirrow
