/*
 * Builds the title menu's seven pages and the animation of the menu as a whole. A single number,
 * the menu's blend, drives the layout: each page compares it with its own home value and sets its
 * position and alpha from the difference, so no page needs to know its neighbours. `addPages` is
 * the way in; it makes the holder of the chapter pages first, because the start page keeps a
 * reference to it. Buttons are built as plain objects, then given a component that receives the
 * images and animators it will change. `Taps` is handed down to the new game and chapter buttons,
 * which show a note for the second tap when two are needed.
 */
#include "core/Utility.h"
#include "core/save/Language.h"
#include "core/save/SaveAndLoad.h"
#include "engine/system/Application.h"
#include "menus/title/Chapters.h"
#include "menus/title/MenuAudioManager.h"
#include "menus/title/OneTapButtons.h"
#include "menus/title/TwoTapButtons.h"
#include "scenes/menus/Title.h"
#include "scenes/menus/Widgets.h"

namespace lirrow::title {
namespace {

using namespace widgets;
using PAGE = iOSMenuManager::PAGE;
using Scheme = CharacterManager::iOS_CONTROL_SCHEME;

// A page that is one blend step away stands `pageSpacing` units to the side.
constexpr float pageSpacing = 620, headingY = 232;
constexpr float medallionSize = 236, nameY = -142;
// Taller than the circle, so that the name below it can be tapped too. Measured from the circle's
// middle it reaches from -200 to 140, and the name stands at -142.
constexpr Vec2 medallionButton{256, 340};

// Chapters count from 0 in the code and from 1 in the picture names: chapter 0 uses
// "menus/chapter_1".
Picture chapterPicture(std::size_t chapter) { return format("menus/chapter_{}", chapter + 1); }

/// The page slides with the menu's "Blend", and fades before it reaches its neighbour's place.
Object& addPage(iOSMenuManager& menu, Object& parent, std::string_view name, PAGE page) {
    CanvasGroup& group = addGroup(parent, name);
    Object& object = group.object();
    object.add<TitlePage>().page = page;
    const float home = iOSMenuManager::blendOf(page);
    AnimationState& slide = object.add<Animator>().addState("Slide");
    slide.pose([&object, &group, menu = Ref(menu), home](float) {
        // Once a game starts the pages stay where they are, even if the blend moves on, and the
        // menu fades as a whole.
        if (menu->gameStarted) return;
        const float away = home - menu->blend();
        object.setLocalPosition(xAxis * away * pageSpacing);
        // Half a step away, a page is shifted by 310 and gets smooth(1 - 0.5 / 0.75), about
        // smooth(0.33). From 0.75 of a step on, the argument is zero or less.
        group.alpha = smooth(1 - std::abs(away) / 0.75f);
    });
    return object;
}

// `side` is -1 for the left corner and 1 for the right: -1 gives anchor 0 and offset 64, 1 gives
// anchor 1 and offset -64.
Object& addCorner(Object& page, std::string_view name, float side) {
    return addAnchored(page, name, {0.5f + side / 2, 0}, {-side * 64, 60});
}

void addWayBack(iOSMenuManager& menu, Object& page) {
    addIconButton(addCorner(page, "Previous", -1), "return", [&menu] { menu.PreviousPage(); });
}

/// A large round button whose name stands below it. Returns the middle of the circle.
Object& addMedallion(Object& page, std::string_view name, Vec2 at) {
    constexpr float rise = 30;
    // The button is lowered by `rise` and the face raised by the same amount, so the circle's
    // middle ends up exactly at `at`. Callers reach the button itself through the face's
    // `parent()`.
    Object& button = attachButton(addNode(page, name, at - Vec2{0, rise}), medallionButton).object();
    return addNode(button, "Face", {0, rise});
}

/// The turning ring round a button. The whirl, which shows that it is selected, turns with it.
struct Dial {
    // Members are initialised in the order of their declaration. `turning` has to stay first,
    // since the other three are built on it.
    Dial(Object& face, float size)
        : turning(addNode(face, "Dial")),
          ring(addImage(turning, "menus/dial", size, gold)),
          whirl(addLight(turning, "menus/whirl", size * 1.12f, gold)),
          animator(addSpin(turning, 40)) {}

    // These are references to parts that the scene owns, so a `Dial` can be a short-lived local
    // that just hands them to a button.
    Object& turning;
    Image &ring, &whirl;
    Animator& animator;
};

// The dial here turns slowly as decoration and is not handed to any button, unlike the parts of a
// `Dial`.
void addEmblem(Object& face, Picture emblem) {
    addImage(face, "menus/shade", medallionSize, night.withAlpha(0.4f));
    addSpin(addImage(face, "menus/dial", medallionSize, gold.withAlpha(0.7f)).object(), 90);
    addImage(face, emblem, medallionSize * 0.92f);
}

/// Says that a selected button waits for its second tap.
void addSecondTapNote(Object& parent, const TwoTapButton& button, Vec2 at) {
    CanvasGroup& group = addGroup(parent, "OnceMore", at);
    group.alpha = 0;
    addWords(group.object(), words::onceMore, note);
    // The note follows `selected` by itself, so a button need not know that it has one. The lambda
    // keeps references to the button and the group, which must both outlive the animator.
    group.object().add<Animator>().addState("Follow").pose(
        [&group, &button](float) { Utility::Approach(group.alpha, button.selected ? 1 : 0, 2); });
}

void addLanguageButton(Object& page, LANGUAGE language, Vec2 at) {
    Image& back = addLight(page, "common/glow", 330, gold.withAlpha(0.3f), at);
    back.size.y = 130;
    // The language's number picks from both `versionNames` and `languageNames`, so these tables
    // must keep the order of `LANGUAGE`.
    const auto index = static_cast<std::size_t>(language);
    Object& button =
        back.object().addChild("Row").addChild(format("{}-Button", LanguageSelect::versionNames.at(index)));
    attachButton(button, {210, 64});
    auto& select = handleBy<iOSLanguageSelect>(button);
    select.myLanguage = language;
    select.myTextImage = addText(button, words::languageNames.at(index), label);
}

void addBackPage(Object& page) {
    Object& column = addNode(page, "Column", {-140, 0});
    addImage(column, "menus/shade", 960, night.withAlpha(0.45f), {0, 50}).size.y = 560;
    addHeading(column, words::language, {0, 170});
    addLanguageButton(column, LANGUAGE::EN, {-230, 50});
    addLanguageButton(column, LANGUAGE::CN, {0, 50});
    addLanguageButton(column, LANGUAGE::CNT, {230, 50});

    Object& web = attachButton(addNode(column, "Web", {0, -120}), {150, 150}).object();
    addNamedIcon(web, "globe", words::website);
    handleBy<iOStoWeb>(web).URL = webAddress;

    Object& toCover = addIconButton(addCorner(page, "ToCover", 1), "onward");
    handleBy<iOSToBack>(toCover);
    // Everything below this line exists for developers only. Parts meant for all players must be
    // added above it.
    if (!Application::isDeveloper()) return;
    handleBy<TestUnlockMenuOptions>(addIconButton(addCorner(page, "TestUnlock", -1), "lock"));
}

void addContinueButton(Object& page, Vec2 at) {
    constexpr float size = 150;
    Object& button = attachButton(addNode(page, "Continue", at), {size + 20, size + 20}).object();
    auto& resume = handleBy<iOSContinueButtonTitleScreen>(button);
    for (std::size_t chapter = 0; chapter < titleChapters.size(); ++chapter)
        resume.levelSprite.push_back(chapterPicture(chapter));

    CanvasGroup& shade = addGroup(button, "Shade");
    addImage(shade.object(), "menus/disc", size, night.withAlpha(0.3f));
    // Chapter 0 is just the picture to begin with; the component holds this image together with
    // the list so that it can exchange it.
    resume.buttonIMG = addImage(button, chapterPicture(0), size);
    CanvasGroup& text = addGroup(button, "Name");
    addWords(text.object(), words::continueGame, {.size = 20, .weight = label.weight, .letterSpacing = 0.1f});

    Object& turning = addNode(button, "Dial");
    CanvasGroup &ring = addGroup(turning, "Ring"), &whirl = addGroup(turning, "Whirl");
    addImage(ring.object(), "menus/dial", size, gold.withAlpha(0.7f));
    addLight(whirl.object(), "menus/whirl", size * 1.12f, gold);
    // Ring and whirl both hang under "Dial", so one animator turns them together while their
    // separate groups let each fade on its own.
    resume.myAnimator = addSpin(turning, 40);
    resume.myIMGs = {shade, text, ring, whirl};
    addSecondTapNote(button, resume, {0, -100});
}

void addUnlockHint(Object& page) {
    Object& button = addAnchored(page, "UnlockHint", {0.5, 0}, {-180, 52}).add<CanvasGroup>().object();
    attachButton(button, {330, 68});
    handleBy<TwoPlayerUnlockHint>(button).myIMG = addImage(button, "menus/two_players", 76, gold, {-128, 0});
    addWords(button, words::twoPlayersUnlocked, {.size = 19, .weight = label.weight, .letterSpacing = 0.1f}, {26, 0});
}

// `title::liesBehindWords` describes the area of these words with numbers of its own. When the
// column or its words move, that rectangle has to be adjusted as well.
void addCover(Object& page) {
    Object& column = addNode(page, "Column", {-170, 0});
    addImage(column, "menus/shade", 980, night.withAlpha(0.3f), {0, 10}).size.y = 620;
    addLogo(column, 700, {0, 120});
    addWords(column, words::tagline,
             {.size = 20, .color = gold.withAlpha(0.85f), .weight = label.weight, .letterSpacing = 0.3f}, {0, -32});

    Object& start = attachButton(addNode(column, "Begin", {0, -150}), {220, 72}).object();
    handleBy<iOSStartButton>(start);
    // Only the glow and the rule are in the breathing group; the word itself keeps a steady
    // brightness.
    CanvasGroup& light = addGroup(start, "Light");
    addBreath(light, 0.35f, 5);
    addLight(light.object(), "common/glow", 380, gold.withAlpha(0.3f)).size.y = 160;
    addRule(light.object(), 170, {0, -26});
    addWords(start, words::begin, {.size = 28, .weight = label.weight, .letterSpacing = 0.25f}, {0, 4});

    addContinueButton(column, {240, -150});
    handleBy<iOSToBack>(addIconButton(addCorner(page, "ToBack", -1), "globe"));
    addUnlockHint(page);
}

void addTwoPlayersButton(Object& page, Vec2 at) {
    Object& face = addMedallion(page, "TwoPlayers", at);
    // The handler goes on the medallion's button, not on the face, and is then given the parts of
    // the face that change with the lock.
    auto& button = handleBy<iOSTwoPlayersButton>(face.parent());
    button.backIMG = addLight(face, "common/glow", medallionSize * 1.3f, rgb(0xc8a878));
    addEmblem(face, "menus/two_players");
    button.textTr = addWords(face, words::twoPlayers, label, {0, nameY});

    button.lockIMG = addGroup(face, "Lock");
    addImage(button.lockIMG->object(), "menus/disc", medallionSize, night);
    addImage(button.lockIMG->object(), "menus/icon_lock", 56, white, {56, -44});
    // At -142 - 76 = -218 the hint lies below the name and outside the tap area, which ends at
    // -200.
    button.hintIMG = addGroup(face, "Hint", {0, nameY - 76});
    addWords(button.hintIMG->object(), words::twoPlayersLocked, note);
}

void addPlayersPage(iOSMenuManager& menu, Object& page) {
    Object& face = addMedallion(page, "OnePlayer", {-290, 20});
    addLight(face, "common/glow", medallionSize * 1.3f, rgb(0xc8a878, 0.47f));
    addEmblem(face, "menus/one_player");
    addWords(face, words::onePlayer, label, {0, nameY});
    face.parent().add<iOSMenuButtonParent>();
    face.parent().get<Button>().onClick = [&menu] {
        // The mode is chosen before the sound plays. This button needs no state of its own, so a
        // lambda does the work.
        menu.SelectSinglePlayer();
        MenuAudioManager::instance().PlaySinglePlayerSound();
    };
    addTwoPlayersButton(page, {290, 20});
    addWayBack(menu, page);
}

/// Its ring stands round the star on the tower's top.
void addNewGameButton(Object& page, Taps taps) {
    constexpr float size = 300;
    Object& object = attachButton(addNode(page, "NewGame", {0, 30}), {320, 400}).object();
    // The button sits 30 above the page's middle and the face 30 below the button's, which puts
    // the ring in the exact middle of the page.
    Object& face = addNode(object, "Face", {0, -30});
    auto& button = handleBy<NewGameButton>(object);
    button.cloudTextureAnimator =
        addSpin(addLight(face, "menus/swirl_1", size * 1.05f, gold.withAlpha(0.22f)).object(), -60);
    button.clouTexture2Animator =
        addSpin(addLight(face, "menus/swirl_2", size * 0.9f, rgb(0x8f9cff, 0.25f)).object(), -60);

    // The dial comes after the two swirls and replaces neither: the button gets separate animators
    // for the swirls and for the ring.
    const Dial dial(face, size);
    button.myIMG = dial.ring;
    button.whirlIMG = dial.whirl;
    button.myAnimator = dial.animator;
    addWords(face, words::newGame, heading, {0, 190});
    // The flag and the note go together: with one tap there is no waiting state to explain.
    button.doubleClick = taps == Taps::Two;
    if (button.doubleClick) addSecondTapNote(face, button, {0, 256});
}

void addStartPage(iOSMenuManager& menu, Object& page, Object& chapterPages, Taps taps) {
    addNewGameButton(page, taps);

    Object& face = addMedallion(page, "Chapters", {360, 0});
    // The scale applies to the face alone. The button is its parent and is not scaled with it, so
    // its tap area is reduced separately, to about 218 by 289.
    face.setLocalScale(0.8f).parent().get<Button>().size = medallionButton * 0.85f;
    addEmblem(face, "menus/chapters");
    addWords(face, words::chapters, {.size = 29, .weight = label.weight, .letterSpacing = 0.14f}, {0, nameY - 8});
    auto& button = handleBy<ToSelectLevel>(face.parent());
    button.myIMGs = {face.add<CanvasGroup>()};
    // The holder covers both chapter pages, so this button can act on them together.
    button.levelButtonHolder = chapterPages;
    addWayBack(menu, page);
}

void addChapterButton(Object& page, std::size_t chapter, Vec2 at, Taps taps) {
    constexpr std::array numerals{"I", "II", "III", "IV", "V", "VI"};
    // `chapter` must be from 0 to 5: it indexes the numerals, the names and `titleChapters`
    // without a check.
    Object& face = addMedallion(page, format("Chapter{}", numerals[chapter]), at);
    addImage(face, "menus/shade", medallionSize * 1.3f, night.withAlpha(0.35f));
    addImage(face, chapterPicture(chapter), medallionSize);
    addText(face, numerals[chapter], {.size = 17, .color = gold, .weight = label.weight, .letterSpacing = 0.2f},
            {0, nameY});
    addWords(face, words::chapterNames[chapter], label, {0, nameY - 30});

    // The two handlers are different types. The cast gives the whole expression the type
    // `ChapterButton&`, so the rest of the setup is shared.
    ChapterButton& button = taps == Taps::Two ? static_cast<ChapterButton&>(handleBy<SelectLevelButton>(face.parent()))
                                              : handleBy<SelectableButtonParent>(face.parent());
    button.level = titleChapters[chapter];
    button.lockIMG = addImage(face, "menus/locked", medallionSize);
    const Dial dial(face, medallionSize);
    button.myIMG = dial.ring;
    button.whirlIMG = dial.whirl;
    button.myAnimator = dial.animator;
    button.doubleClick = taps == Taps::Two;
    if (button.doubleClick) addSecondTapNote(face, button, {0, nameY - 82});
}

void addChapterPage(iOSMenuManager& menu, Object& page, std::size_t first, Taps taps) {
    addHeading(page, words::chapters, {0, headingY});
    // With `first` 0 the columns take chapters 0, 1 and 2 at x -310, 0 and 310; with 3 they take
    // chapters 3, 4 and 5.
    for (const int column : {0, 1, 2}) addChapterButton(page, first + column, {(column - 1) * 310, 30}, taps);
    addWayBack(menu, page);
}

void addSchemeButton(Object& page, Scheme scheme, std::string_view picture, const Words& name, float x) {
    Object& object = addGroup(page, picture, {x, 10}).object();
    auto& button = object.add<iOSControlSelectButton>();
    button.controlScheme = scheme;
    // The component has to exist before the button, because the press handler refers to it.
    attachButton(object, {330, 270}, [&button] { button.StartGame(); });
    addImage(object, format("menus/scheme_{}", picture), 320, white, {0, 24});
    addWords(object, name, label, {0, -96});
    // Added without asking `Taps`: the choice of controls has this note in both kinds of title.
    addSecondTapNote(object, button, {0, -158});
}

void addControlPage(iOSMenuManager& menu, Object& page) {
    addHeading(page, words::controls, {0, headingY});
    addImage(page, "menus/shade", 1400, night.withAlpha(0.35f), {0, -20}).size.y = 480;
    addSchemeButton(page, Scheme::HORIZONTAL_SPLIT, "split", words::splitScheme, -350);
    addSchemeButton(page, Scheme::VERTICAL_SPLIT, "strips", words::stripScheme, 0);
    addSchemeButton(page, Scheme::JOYSTICK, "joystick", words::joystickScheme, 350);
    if (Application::platform() != Platform::Phone) addWords(page, words::keysOfBoth, note, {0, -210});
    addWayBack(menu, page);
}

/// The menu's own animation: it names the chosen mode on the later pages, and fades when a game starts.
void addMenuAnimation(Object& menu) {
    CanvasGroup& mode = addAnchored(menu, "Mode", {0, 1}, {110, -48}).add<CanvasGroup>();
    Object& one = addWords(mode.object(), words::onePlayer, note);
    Object& two = addWords(mode.object(), words::twoPlayers, note);

    auto& animator = menu.add<Animator>();
    animator.setBool("IsSinglePlayer", true);
    AnimationState& pages = animator.addState("Pages");
    pages.posedBy = "Blend";
    // The state is posed by the blend instead of time: the label is invisible up to 1.4 and full
    // from 2 on. The captured names are themselves references to scene objects, so the lambda can
    // run after this function has returned.
    pages.track(Curve::eased({{1.4, 0}, {2, 1}}), [&](float alpha) {
        mode.alpha = alpha;
        one.setActive(animator.getBool("IsSinglePlayer"));
        // Derived from the other label, so exactly one of the two is active.
        two.setActive(!one.isActive());
    });

    // The menu's object must already have a canvas group; `addMenu` creates it before calling
    // `addPages`.
    auto& whole = menu.get<CanvasGroup>();
    // The menu stays full until 0.3 and is gone at 2.5, the length of the state.
    animator.addState("Leaving", 2.5f).track(Curve::eased({{0.3, 1}, {2.5, 0}}), [&whole](float alpha) {
        whole.alpha = alpha;
    });
    animator.addTransition("Pages", "Leaving", When::triggered("GameStarted"));
}

}  // namespace

void addPages(iOSMenuManager& menu, Taps taps) {
    Object& row = menu.object();
    addMenuAnimation(row);
    Object& chapterPages = row.addChild("LevelButtons");
    chapterPages.add<LevelButtonManager>();
    chapterPages.add<iOSSelectLevelAlphaManager>().isShowing = true;

    addBackPage(addPage(menu, row, "Back", PAGE::BACK));
    addCover(addPage(menu, row, "Cover", PAGE::COVER));
    addPlayersPage(menu, addPage(menu, row, "Players", PAGE::PLAYERS));
    addStartPage(menu, addPage(menu, row, "StartOrSelect", PAGE::START_OR_SELECT), chapterPages, taps);

    // The chapter pages hang under their own holder instead of the row, yet they slide by the same
    // blend as the others.
    Object& beginning = addPage(menu, chapterPages, "Beginning", PAGE::LEVEL_SELECT_BEGINNING);
    addChapterPage(menu, beginning, 0, taps);
    // Only the first chapter page gets this button, as the chapters continue on the second.
    addIconButton(addCorner(beginning, "Next", 1), "onward", [&menu] { menu.NextPage(); });
    addChapterPage(menu, addPage(menu, chapterPages, "End", PAGE::LEVEL_SELECT_END), 3, taps);
    addControlPage(menu, addPage(menu, row, "ControlMode", PAGE::CONTROL_MODE));
}

}  // namespace lirrow::title
