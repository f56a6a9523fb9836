#pragma once

#include "chapters/light/towers/StarPair.h"
#include "legacy/controllers/TouchControllers.h"
#include "scenes/kit/Kit.h"

// What an earlier controller needs round it to be played.

namespace lirrow::early {

struct Colors {
    Color a, b;
};
inline constexpr Colors moonlit{rgb(0x4fd8ff), rgb(0x7fb4ff)}, golden{rgb(0xffc266), rgb(0xff9a70)};

/// A star with every part that any earlier controller looks for.
Object& addStar(Object& parent, std::string_view name, Vec3 at, float scale, Color color);
/// A star that the pieces of the level take for one of the pair.
Object& addPlayer(Object& root, std::string_view name, Vec3 at, float scale, Color color, int layer);

/// "Char1" and "Char2" above the ground, the old camera and the services. Returns the object "GameController".
Object& addStage(Object& root, Colors colors);

/// The two stars as the lake shows them.
StarPair addReflections(Object& root, Colors colors);

/// The stage, with that controller in charge of it.
template <std::derived_from<EarlierController> Kind>
Kind& addGame(Object& root, Colors colors) {
    Object& holder = addStage(root, colors);
    auto& controller = holder.add<Kind>();
    controller.aTr = Utility::GetATr();
    controller.bTr = Utility::GetBTr();
    if constexpr (std::derived_from<Kind, MirroredController>) {
        const StarPair images = addReflections(root, colors);
        controller.a2Tr = images[0];
        controller.b2Tr = images[1];
    }
    return controller;
}

/// The prototype's music, which follows the climb and the end sequence.
void addPrototypeMusic(Object& root);
/// Crickets, then thunder and rain, by the height.
void addPrototypeWeather(Object& root);
/// Darkens the view to both sides, and holds the pair there, until the end sequence.
void addEdges(Object& root);
/// Past this height the screen fades and the game starts over.
Object& addFinish(Object& root, float z);

/// What the old covers draw, at any alpha, to darken the screen: a picture of one black pixel.
Picture blackPicture();

inline constexpr TextStyle lettering{
    .size = 30, .color = rgb(0xeaf6ff), .weight = TextStyle::Weight::Regular, .letterSpacing = 0.06f};

}  // namespace lirrow::early
