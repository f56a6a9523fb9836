/*
 * Builds the credits: pages of words hung before a slowly drifting camera, shown one after another
 * over a song. Each page has an animator that waits disabled; once running, it fades the page
 * through CreditPage, and at its end calls NextPage, while the farewell page also starts the way
 * back. Words are picked by the saved language while the scene is being built, so the save data
 * must be there first. The skip button is kept apart in ending, for use from elsewhere too.
 */
#include "chapters/late/credits/CreditPages.h"
#include "chapters/late/credits/CreditWays.h"
#include "core/audio/ListenerManager.h"
#include "core/effects/FadeEffect.h"
#include "core/save/SaveAndLoad.h"
#include "scenes/Journey.h"
#include "scenes/ending/Ending.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/Widgets.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow {
namespace {

// The words stand in the order simplified Chinese, English, traditional Chinese, which must match
// the numbers of the language setting. A number out of range throws instead of reading past the
// end. It also picks between pictures, as for the logo.
const char* saved(const Words& words) { return words.at(static_cast<std::size_t>(SaveAndLoad::record().language)); }

/// A work that the game is made with, who made it, and the licence under which we use it.
struct Credit {
    const char *work, *makers, *licence;
};

// The heading is translated, but the credits read the same in each language. One chapter fills one
// page.
struct Chapter {
    Words heading;
    std::vector<Credit> credits;
};

const Chapter chapters[] = {
    {{"画面与操作", "PICTURE AND TOUCH", "畫面與操作"},
     {{"SDL", "Sam Lantinga and contributors", "zlib licence"},
      {"OpenGL ES", "The Khronos Group, through Mesa", "MIT licence"},
      {"GLM", "G-Truc Creation", "MIT licence"},
      {"stb", "Sean Barrett and contributors", "public domain or MIT licence"}}},
    {{"文字", "LETTERS", "文字"},
     {{"Quicksand", "The Quicksand Project Authors", "SIL Open Font License 1.1"},
      {"WenQuanYi Micro Hei", "The WenQuanYi Project Board of Trustees and Qianqian Fang",
       "Apache License 2.0, or GPL 3 or later with the font exception"},
      {"FreeType", "David Turner, Robert Wilhelm and Werner Lemberg", "FreeType Licence"}}},
    {{"乐器", "INSTRUMENTS", "樂器"},
     {{"MuseScore General", "S. Christian Collins", "MIT licence, parts CC0 and public domain"},
      {"Fluid (R3) Mono", "Michael Cowgill", "MIT licence"},
      {"Fluid (R3)", "Frank Wen", "MIT licence"}}},
    {{"声音", "SOUND", "聲音"},
     {{"OpenAL Soft", "Chris Robinson and the OpenAL team", "GNU LGPL 2 or later"},
      {"libsndfile", "Erik de Castro Lopo and contributors", "GNU LGPL 2.1 or later"}}},
    {{"工具", "TOOLS", "工具"},
     {{"fmt", "Victor Zverovich and contributors", "MIT licence"},
      {"CLI11", "Henry Schreiner, University of Cincinnati", "BSD 3-clause licence"},
      {"librsvg · abcMIDI · FluidSynth · SoX", "and all who keep them", "GNU GPL and LGPL"}}},
};

// The pages stand this far before the camera, where the view is 115 units high, to the left of the tower.
constexpr float pageDistance = 100, pageX = -34;
// Has to stay above 5 seconds, as the page takes until 2.8 to appear and 2.2 to go; any shorter,
// and the keys of the fade would fall out of order.
constexpr float pageTime = 11.5f;

void addLine(Object& page, std::string words, float y, float size, float strength = 1) {
    auto& line = page.addChild("Line", {0, y, 0}).add<TextRenderer>();
    line.text = std::move(words);
    // Starts at no alpha, so the line is unseen until its page fades in. Sizes below 3 get
    // heavier, wider set letters to stay readable, which is why headings and makers at 2.9 count
    // as small.
    line.style = {.size = size,
                  .color = white.withAlpha(0),
                  .weight = size < 3 ? TextStyle::Weight::Regular : TextStyle::Weight::Light,
                  .letterSpacing = size < 3 ? 0.16f : 0.06f};
    line.material.color = ending::paleGold.withAlpha(strength);
    line.material.tintColor = Color{0.5f, 0.5f, 0.5f, 1};  // a page shows words faintly; this doubles them
    line.sortingLayer = SortingLayer::Foreground;
}

void addPicture(Object& page, Picture picture, float y, Vec2 size) {
    auto& sprite = page.addChild("Picture", {0, y, 0}).add<SpriteRenderer>();
    sprite.setPicture(picture);
    sprite.size = size;
    // The strength goes into the sprite's own colour, again from nothing, so that picture and
    // words appear together.
    sprite.color = ending::paleGold.withAlpha(0);
    sprite.sortingLayer = SortingLayer::Foreground;
}

/// It rises a little as it fades in and out, and calls for the next when it has gone.
AnimationState& addPage(Object& page) {
    const Ref fading = page.add<CreditPage>();
    auto& animator = page.add<Animator>();
    // Without this, the pages would all play at once, one on top of another.
    animator.setEnabled(false);
    // Fully visible from 2.8 to 9.3 seconds, and gone at 11.5, just as the event calls for the
    // next page. The state is returned so that a caller can add events of its own, as the farewell
    // does.
    return animator.addState("show", pageTime)
        .track(Curve::eased({{0.6, 0}, {2.8, 1}, {pageTime - 2.2f, 1}, {pageTime, 0}}),
               [fading](float alpha) { fading->alphaMod = alpha; })
        .moves(page, {{0, {pageX, 2, 0}}, {pageTime, {pageX, 6, 0}}})
        .event(pageTime, [fading] { fading->NextPage(); });
}

void writeChapter(Object& page, const Chapter& chapter) {
    constexpr float spacing = 16;
    // Centres the block on the page. Three credits give 16 * 3 / 2 + 5 = 29, so the heading is at
    // 32 and the entries at 13, -3 and -19. Five credits still fit: the heading is at 48, and at
    // 54 once the page has risen by 6. With six it would reach 62, outside a view that ends at
    // 57.5.
    float y = spacing * chapter.credits.size() / 2 + 5;
    addLine(page, saved(chapter.heading), y + 3, 2.9f, 0.8f);
    addPicture(page, "common/glow", y - 1.5f, {46, 0.5});
    for (const Credit& credit : chapter.credits) {
        // Steps down before writing, because y still stands at the heading on the first round.
        y -= spacing;
        addLine(page, credit.work, y + 2.6f, 5);
        addLine(page, credit.makers, y - 2.6f, 2.9f, 0.75f);
        addLine(page, credit.licence, y - 6.4f, 2.4f, 0.7f);
    }
}

void writeWords(Object& page, const Words& words) {
    addPicture(page, "ending/sky_star", 11, {9, 9});
    addLine(page, saved(words), 0, 6.4f);
}

void addPages(Object& content) {
    // The manager is given the first two animators by name; the chapter pages follow in the order
    // of the table, and the farewell is made last.
    auto& manager = content.add<CreditPageManager>();
    const auto page = [&](std::string_view name) -> Object& { return content.addChild(name, {pageX, 0, 0}); };

    Object& thanks = page("Thanks");
    writeWords(thanks, {"谢谢你一路相伴", "Thank you for flying with us", "謝謝你一路相伴"});
    addPage(thanks);
    // Can be taken only after addPage, which is what puts the animator there.
    manager.ThanksAnimator = thanks.get<Animator>();

    Object& title = page("Title");
    addPicture(title, saved({"menus/logo_cn", "menus/logo_en", "menus/logo_cn"}), 4, {80, 40});
    addPage(title);
    manager.TitleAnimator = title.get<Animator>();

    for (const Chapter& chapter : chapters) {
        Object& sheet = page("Credits");
        writeChapter(sheet, chapter);
        addPage(sheet);
    }

    Object& last = page("Farewell");
    writeWords(last, {"献给每一个为别人发光的人", "For all who shine for another", "獻給每一個為別人發光的人"});
    // Added before the page's animation, so that the event below can hold on to it.
    const Ref end = last.add<CreditEnd>();
    // A second event at the same moment as NextPage. Back runs as a coroutine on CreditEnd itself,
    // so it can go on over several frames.
    addPage(last).event(pageTime, [end] { end->start(end->Back()); });
}

/// The camera looks past the tower's left, and draws back from it for as long as the credits last.
Object& addDriftingCamera(Object& root) {
    Object& rig = root.addChild("CameraRig");
    // Eight pages of 11.5 seconds take 92, so a drift of 100 is still moving when the last one
    // fades.
    const Path drift{{0, ending::top + Vec3{-370, 720, -130}}, {100, ending::top + Vec3{-520, 1000, -170}}};
    // Placed at the start of the path at once, so that the first frame is not seen from somewhere
    // else.
    rig.setPosition(drift(0)).add<Animator>().addState("drift", 100).moves(rig, drift);
    return addCamera(rig, {});
}

}  // namespace

SkipButton& ending::addSkipButton(Object& root) {
    Object& sign = addSkipSign(root);
    auto& label = widgets::addGroup(sign, "Label", {-72, 0});
    widgets::addText(label.object(), saved({"跳过", "skip", "跳過"}), widgets::note);
    auto& skip = sign.add<SkipButton>();
    skip.myButton = sign.get<Button>();
    skip.myIMG = sign.get<Image>();
    skip.textGroup = label;
    // The reference to skip stays good for as long as the button does, since both sit on the same
    // object.
    skip.myButton->onClick = [&skip] { skip.Click(); };
    return skip;
}

void buildCredits(Object& root) {
    // Comes first, because saved reads the language from the record for each heading and label
    // below.
    addSaveData(root);
    Object& camera = addDriftingCamera(root);
    // A child of the camera, so the pages keep their place in the view while it drifts.
    Object& content = camera.addChild("Pages", {0, 0, pageDistance});
    addPages(content);
    // A dark sheet behind the words, at the same distance. It is 120 high against a view of 115,
    // and its centre at 4 is the middle of the pages' rise from 2 to 6.
    auto& dusk = camera.addChild("Dusk", {pageX, 4, pageDistance}).add<SpriteRenderer>();
    dusk.setPicture("ending/dusk");
    dusk.size = {190, 120};
    dusk.color = rgb(0x12143c, 0.85f);
    ending::addSkipButton(root);

    Object& manager = root.addChild("CreditManager");
    manager.add<CreditManager>();
    manager.add<CreditSceneManager>();
    manager.add<FadeEffect>();
    manager.add<ListenerManager>();
    // The song starts with the scene and does not wait for a page.
    addSound(manager, Clip("music/ending_song")).playsOnEnable = true;
    auto& adaption = manager.add<CreditScreenAdaption>();
    // Needs both the pages and the camera, so it is set up after them.
    adaption.creditContentTr = content;
    adaption.cameraTr = camera;
}

}  // namespace lirrow
