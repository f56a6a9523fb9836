#pragma once

namespace lirrow {

/// The engine's side of sound.
class Audio {
public:
    /// Once a frame: moves every source on by the real frame time, and makes it heard.
    static void advance();
};

}  // namespace lirrow
