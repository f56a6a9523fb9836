#pragma once

#include "drive/pilot/Hands.h"

// The pilot's basic flying. Each call presses this frame's keys, for one player or for two.

namespace lirrow {

/// Steers one star (0 is star A, 1 is star B) toward a point that moves at that speed.
void chase(Hands& hands, int star, float x, float speed = 0);

/// Brings star A to star B; a second player comes to meet it.
void meet(Hands& hands);

/// Keeps the pair together, and so rising, while star B moves toward that x and then stays near it.
/// The computer's star B is herded from its far side. Stars that have parted meet first.
void flyToward(Hands& hands, float goalX, float topSpeed = 12);

/// Keeps the stars apart, so that they sink, with star B as near to that x as it can be kept.
void sink(Hands& hands, float goalX);

/// The same, and the computer's star B is herded toward that x as they sink. Apart from star A it keeps its speed, but
/// follows star A's to and fro: so star A dances on the side to which star B should speed up.
void sinkToward(Hands& hands, float goalX);

}  // namespace lirrow
