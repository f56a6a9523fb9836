/*
 * Builds menu pieces by hanging child objects and components on a parent that the caller passes
 * in. The small helpers make a node, an image or a text, and the larger ones, such as headings and
 * named icons, combine them. What depends on the language is built once per language as children
 * named after `versionNames`, and a language component is then added to their parent. The last few
 * functions do the same in the world, with sprites and text renderers in place of canvas controls.
 */
#include "scenes/menus/Widgets.h"

#include "core/effects/Shimmers.h"
#include "core/save/Language.h"
#include "engine/render/TextRenderer.h"

namespace lirrow::widgets {
namespace {

// Read with the same index as a `Words`, so both must keep the same order of languages.
constexpr auto& versionNames = LanguageSelect::versionNames;

}  // namespace

Object& addCanvas(Object& root, std::string_view name, int order) {
    Object& canvas = root.addChild(name);
    canvas.add<Canvas>().order = order;
    return canvas;
}

Object& addNode(Object& parent, std::string_view name, Vec2 at) { return parent.addChild(name, {at.x, at.y, 0}); }

Object& addAnchored(Object& parent, std::string_view name, Vec2 point, Vec2 offset) {
    // `object()` leads back from the new Anchor to its node, which is what callers hang things on.
    return addNode(parent, name, offset).add<Anchor>(point).object();
}

CanvasGroup& addGroup(Object& parent, std::string_view name, Vec2 at) {
    return addNode(parent, name, at).add<CanvasGroup>();
}

Image& attachImage(Object& object, Picture picture, float width, Color color) {
    auto& image = object.add<Image>();
    image.picture = picture;
    // One factor scales both sides, so the picture keeps its proportions: 200 by 100 at a width of
    // 50 becomes 50 by 25. The picture's own width must not be zero.
    image.size = picture.size() * (width / picture.size().x);
    image.color = color;
    return image;
}

Image& addImage(Object& parent, Picture picture, float width, Color color, Vec2 at) {
    return attachImage(addNode(parent, "Image", at), picture, width, color);
}

Image& addLight(Object& parent, Picture picture, float width, Color color, Vec2 at) {
    Image& light = addImage(parent, picture, width, color, at);
    light.additive = true;
    return light;
}

Image& attachCover(Object& object, Color color, Picture picture) {
    auto& cover = object.add<Image>();
    cover.picture = picture;
    cover.color = color;
    cover.covers = Rect{0, 0, 1, 1};
    return cover;
}

Text& addText(Object& parent, std::string_view text, const TextStyle& style, Vec2 at) {
    auto& shown = addNode(parent, "Text", at).add<Text>();
    shown.text = text;
    shown.style = style;
    return shown;
}

Object& addWords(Object& parent, const Words& words, const TextStyle& style, Vec2 at) {
    Object& object = addNode(parent, "Words", at);
    // Each text starts inactive and trades the name "Text" for that of its language. The selecting
    // component comes after the loop, when the children exist.
    for (std::size_t i = 0; i < words.size(); ++i)
        addText(object, words[i], style).object().setActive(false).setName(versionNames[i]);
    return object.add<GOLanguageSelect>().object();
}

void addRule(Object& parent, float width, Vec2 at) {
    // Each line is width / 2 long and centred width / 4 beyond the gap. At a width of 260 the
    // right one is centred at 79 and runs from 14 to 144, so the whole rule is 28 wider than
    // `width`.
    constexpr float gap = 14;
    addImage(parent, "menus/icon_star", 15, gold, at).object().add<UIStarShines>();
    for (const float side : {-1, 1}) {
        Image& line =
            addImage(parent, "menus/rule", width / 2, gold.withAlpha(0.7f), at + Vec2{side * (gap + width / 4), 0});
        // Replaces the height that came from the picture's proportions, and gives the left line a
        // negative width: -130 and 130 for a rule of 260.
        line.size = {side * width / 2, 4};
    }
}

Object& addHeading(Object& parent, const Words& words, Vec2 at) {
    Object& object = addNode(parent, "Heading", at);
    addWords(object, words, heading);
    addRule(object, 260, {0, -38});
    return object;
}

Object& addLogo(Object& parent, float width, Vec2 at) {
    // Both Chinese versions share a picture, but the third entry must stay, since the loop makes
    // one child per entry.
    constexpr Words pictures{"menus/logo_cn", "menus/logo_en", "menus/logo_cn"};
    Object& logo = addNode(parent, "Logo", at);
    // This Image stays invisible through its zero alpha; the pictures to be seen are on the
    // children.
    logo.add<Image>().color.a = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) attachImage(logo.addChild(versionNames[i]), pictures[i], width);
    return logo.add<UIImageLanguageSelect>().object();
}

// `onClick` may be empty and filled in later, as `handleBy` does, which needs the Button to be
// there already.
Button& attachButton(Object& object, Vec2 size, std::function<void()> onClick) {
    auto& button = object.add<Button>();
    button.size = size;
    button.onClick = std::move(onClick);
    return button;
}

Object& addIconButton(Object& object, std::string_view icon, std::function<void()> onClick) {
    // The icon is 58 wide inside a button of 68, which leaves a margin of 5 on either side.
    attachImage(object, format("menus/icon_{}", icon), 58, white.withAlpha(0.7f));
    return attachButton(object, {68, 68}, std::move(onClick)).object();
}

void addNamedIcon(Object& parent, std::string_view icon, const Words& name) {
    TextStyle style = note;
    style.color = white;
    addImage(parent, format("menus/icon_{}", icon), 92, white, {0, 16});
    addWords(parent, name, style, {0, -48});
}

Animator& addSpin(Object& object, float secondsPerTurn) {
    auto& animator = object.add<Animator>();
    // The sign goes into the angle and the size into the duration: -20 gives a state of 20 seconds
    // that turns by -360 degrees.
    const float duration = std::abs(secondsPerTurn);
    AnimationState& spin = animator.addState("Spin", duration);
    spin.turns(object, {{0, {}}, {duration, zAxis * std::copysign(360.f, secondsPerTurn)}});
    spin.loops = true;
    // This must match the name set on the next line, where 1 stands for the normal pace.
    spin.speedFrom = "Speed";
    animator.setFloat("Speed", 1);
    return animator;
}

void addBreath(CanvasGroup& group, float lowest, float period) {
    AnimationState& breath = group.object().add<Animator>().addState("Breath", period);
    // The curve ends at the value it starts from, so the loop has no jump. With a period of 4 and
    // a lowest of 0.5, alpha is 1, then 0.5 at 2 seconds, then 1 again at 4.
    breath.track(Curve::eased({{0, 1}, {period / 2, lowest}, {period, 1}}),
                 [&group](float alpha) { group.alpha = alpha; });
    breath.loops = true;
}

void addMotes(Object& parent, Vec3 at, float scale) {
    ParticleSystem& motes = attachSparks(parent.addChild("Motes", at), gold.withAlpha(0.8f));
    motes.shape = ParticleSystem::Shape::Box;
    // Box, speed and size grow with the scale, but rate and lifetime do not, so about 40 * 7 = 280
    // specks are alive at any scale.
    motes.box = Vec3{160, 25, 75} * scale;
    motes.prewarm = true;
    motes.rate = 40;
    motes.startLifetime = 7;
    motes.startSpeed = 0.6f * scale;
    motes.startSize = {0.2f * scale, 0.7f * scale};
    motes.alphaSpread = 0.8f;
}

Object& addWorldWords(Object& parent, const Words& words, float size, Vec3 at) {
    Object& object = parent.addChild("Words", at).setLocalEuler(facingPlay);
    object.add<TextRenderer>();
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto& text = object.addChild(versionNames[i]).add<TextRenderer>();
        text.text = words[i];
        text.style = {.size = size, .letterSpacing = 0.25f};
        text.sortingLayer = SortingLayer::Foreground;
    }
    return object.add<TextMeshLanguageSelect>().object();
}

Object& addWordSprite(Object& parent, std::string_view name, float height, Vec3 at) {
    // These complete the picture names: "begin" needs word_begin_cn, word_begin_en and
    // word_begin_cnt.
    constexpr Words suffixes{"cn", "en", "cnt"};
    Object& object = addSprite(parent, name, {}, {.at = at}).object();
    for (std::size_t i = 0; i < suffixes.size(); ++i) {
        addSprite(object, versionNames[i], format("menus/word_{}_{}", name, suffixes[i]),
                  {.height = height, .layer = SortingLayer::Foreground, .order = 10});
    }
    return object.add<SpriteLanguageSelect>().object();
}

ManuManager& addKeyboardMenu(Object& camera, float x, float top, const std::vector<std::string_view>& options) {
    constexpr float distance = 50, lineHeight = 6;
    Object& column = camera.addChild("KeyboardMenu", {x, top, distance}).setRotation({});
    auto& menu = column.add<ManuManager>();
    // The size is read before the option is added, so the rows sit at 0, -6, -12 and so on, in the
    // order of `options`.
    for (const std::string_view option : options)
        menu.Options.emplace_back(addWordSprite(column, option, 4.6f, zAxis * -lineHeight * menu.Options.size()));
    // The arrow starts level with the first option, 13 to its left.
    const SpriteLook arrow{
        .at = {-13, 0, 0}, .width = 3, .color = gold, .layer = SortingLayer::Foreground, .order = 10};
    menu.arrowTr = addSprite(column, "Arrow", "menus/icon_star", arrow).object();
    return menu;
}

}  // namespace lirrow::widgets
