#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Controls.h"
#include "menus/fronts/KeyboardMenu.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/Words.h"

// The pieces that menus are made of. Places are in canvas units, from the parent.

namespace lirrow::widgets {

inline constexpr Color gold = rgb(0xffe9bd), night = rgb(0x080a24);

inline constexpr TextStyle heading{.size = 34, .letterSpacing = 0.22f};
inline constexpr TextStyle label{.size = 24, .weight = TextStyle::Weight::Regular, .letterSpacing = 0.14f};
inline constexpr TextStyle note{
    .size = 17, .color = white.withAlpha(0.75f), .weight = TextStyle::Weight::Regular, .letterSpacing = 0.14f};

Object& addCanvas(Object& root, std::string_view name, int order = 0);
Object& addNode(Object& parent, std::string_view name, Vec2 at = {});
/// At a point of the window, from its bottom left, whatever its shape.
Object& addAnchored(Object& parent, std::string_view name, Vec2 point, Vec2 offset = {});
CanvasGroup& addGroup(Object& parent, std::string_view name, Vec2 at = {});

Image& attachImage(Object& object, Picture picture, float width, Color color = white);
Image& addImage(Object& parent, Picture picture, float width, Color color = white, Vec2 at = {});
Image& addLight(Object& parent, Picture picture, float width, Color color, Vec2 at = {});
/// Over the whole window.
Image& attachCover(Object& object, Color color, Picture picture = {});

Text& addText(Object& parent, std::string_view text, const TextStyle& style, Vec2 at = {});
Object& addWords(Object& parent, const Words& words, const TextStyle& style, Vec2 at = {});
/// Words over a thin line that is broken by a star.
Object& addHeading(Object& parent, const Words& words, Vec2 at);
void addRule(Object& parent, float width, Vec2 at);
/// The game's name in the saved language.
Object& addLogo(Object& parent, float width, Vec2 at);

Button& attachButton(Object& object, Vec2 size, std::function<void()> onClick = {});
/// A round sign such as "pause", alone or above its name.
Object& addIconButton(Object& object, std::string_view icon, std::function<void()> onClick = {});
void addNamedIcon(Object& parent, std::string_view icon, const Words& name);

/// Gives the button on this object a component whose `OnClick` it calls.
template <class Handler>
Handler& handleBy(Object& button) {
    auto& handler = button.add<Handler>();
    button.get<Button>().onClick = [&handler] { handler.OnClick(); };
    return handler;
}

/// Turns its object once in so many seconds, times its "Speed"; a negative time turns it clockwise.
Animator& addSpin(Object& object, float secondsPerTurn);
/// Lets the group's alpha swell and sink.
void addBreath(CanvasGroup& group, float lowest, float period);

// The same in the world, for scenes without a canvas; these face the play camera.

/// Specks of light that rise slowly through a view 75 high, times the scale.
void addMotes(Object& parent, Vec3 at, float scale);
Object& addWorldWords(Object& parent, const Words& words, float size, Vec3 at);
/// One of the pictures "menus/word_<name>_<language>".
Object& addWordSprite(Object& parent, std::string_view name, float height, Vec3 at);
/// A column of such pictures before the camera, from a place in a view 58 high. The caller gives each its option.
ManuManager& addKeyboardMenu(Object& camera, float x, float top, const std::vector<std::string_view>& options);

}  // namespace lirrow::widgets
