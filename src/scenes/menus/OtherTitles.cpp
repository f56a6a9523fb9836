/*
 * Builds six further title scenes on two shared stages. The keyboard, canvas and drop-down titles
 * use addPlainTitle, which sets up the title's camera, the logo and a column for their controls.
 * The show floor and the second and third titles use Night, which borrows the ending's tower and
 * sky and keeps references to the star and the lights for their managers. Apart from the show
 * floor, a title puts its words in a front that fades once a given test says the title has been
 * left.
 */
#include "core/Utility.h"
#include "core/audio/ButtonSounds.h"
#include "core/audio/ListenerManager.h"
#include "core/effects/FadeEffect.h"
#include "core/flow/GameController.h"
#include "engine/render/LineRenderer.h"
#include "menus/KeyFocus.h"
#include "menus/fronts/EarlierTitles.h"
#include "menus/fronts/KeyboardMenu.h"
#include "menus/fronts/StartScreens.h"
#include "menus/title/Decorations.h"
#include "scenes/ending/Ending.h"
#include "scenes/main/Stars.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/Title.h"
#include "scenes/menus/Widgets.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow {
namespace {

using namespace widgets;
using Scheme = CharacterManager::iOS_CONTROL_SCHEME;

constexpr const char* titleMusic = "music/menu_pad_1";

/// The earlier titles' buttons sound by number, from this bank.
constexpr int startSound = 0;
void addButtonSounds(Object& root) {
    auto& bank = root.addChild("ButtonSounds").add<TitleSoundManager>();
    // A sound's number is its place in this list, so startSound must stay in step with the order
    // here.
    bank.audioSources = {addSound(bank.object(), "Start", "sounds/menu_start")};
}

/// A canvas that fades away once the title has been left.
Object& addFront(Object& root, std::function<bool()> hasStarted) {
    CanvasGroup& front = addGroup(addCanvas(root, "Canvas"), "Front");
    // The front stops taking input the moment the title is left, while its alpha is still on the
    // way to 0, so a button cannot be pressed again during the fade. The test is captured by
    // value, because the parameter is gone by the time this runs.
    front.object().add<Animator>().addState("Follow").pose([&front, hasStarted](float) {
        front.interactable = !hasStarted();
        if (hasStarted()) Utility::Approach(front.alpha, 0, 1);
    });
    return front.object();
}

/// The title's stage without its pages. Returns the column under the logo.
Object& addPlainTitle(Object& root) {
    Animator& camera = title::addStage(root).camAnimator;
    addLoop(camera.object(), titleMusic);
    // This animator is separate from the camera's and feeds the camera's Blend value. Blend is
    // drawn from where it stands towards 0 while the title waits, and towards openingBlend once
    // the game has started.
    root.addChild("CameraDrift").add<Animator>().addState("Drift").pose([camera = Ref(camera)](float) {
        const float goal = TitleChoice::gameStarted ? iOSMenuManager::openingBlend : 0;
        camera->setFloat("Blend", iOSMenuManager::SetAnimationFloat(camera->getFloat("Blend"), goal, 0.3f));
    });
    Object& column = addNode(addFront(root, [] { return TitleChoice::gameStarted; }), "Column", {-170, 0});
    addLogo(column, 600, {0, 150});
    addButtonSounds(root);
    return column;
}

// The click plays through the sound bank's instance, so a title that uses this needs
// addButtonSounds, which addPlainTitle calls.
void addStartButton(Object& column, Vec2 at) {
    Object& holder = addNode(column, "StartHolder", at);
    Object& button = holder.addChild("Start");
    auto& start = button.add<uGUI_Start>();
    addIconButton(button, "play", [&start] {
        TitleSoundManager::instance().Play(startSound);
        start.StartTheGame();
    });
    addWords(holder, words::begin, note, {0, -52});
}

void addSchemeToggle(Object& row, Scheme scheme, std::string_view picture, const Words& name, float x) {
    // The picture's name serves both as the object's name and as part of the file's: split loads
    // menus/scheme_split.
    Object& object = addNode(row, "Cell", {x, 0}).addChild(picture);
    attachImage(object, format("menus/scheme_{}", picture), 190);
    addWords(object, name, note, {0, -82});
    auto& toggle = object.add<Toggle>();
    toggle.size = {204, 134};
    // The glow is the mark of the chosen scheme. It starts hidden, so neither cell looks chosen by
    // default.
    toggle.mark = addLight(object, "common/glow", 300, gold).object().setActive(false);
    object.add<uGUI_ControlScheme>().controlScheme = scheme;
}

DropDown& addList(Object& column, std::string_view name, std::vector<std::string> options, Vec2 at) {
    auto& list = addNode(column, name, at).add<DropDown>();
    list.size = {220, 34};
    list.style = {.size = 17, .weight = label.weight};
    list.options = std::move(options);
    return list;
}

void addLists(TitleLists& lists, Object& column, float y) {
    std::vector<std::string> starts;
    // The entries follow the order of listedLevels, so a position in the drop-down is a position
    // in that list and not the level's own number. The number is used only to find the name.
    for (const auto level : TitleLists::listedLevels)
        starts.emplace_back(ChapterStart::startNames[static_cast<int>(level)]);
    // The options are the scheme names as the enum spells them. VERTICAL_SPLIT is not offered
    // here.
    lists.controlScheme = addList(column, "ControlScheme", {"HORIZONTAL_SPLIT", "JOYSTICK"}, {0, y});
    lists.levelDropDown = addList(column, "Level", starts, {235, y});
}

/// The tower at x 0, as the earlier titles' cameras expect it, with a star of the pair's kind on its top.
/// The ending's tower stands here without the pair, however the game was left to come here.
class OutsideTheGame : public Behaviour {
    void onCreate() override { GameController::isInGame = false; }
};

// The constructor does all the building. The struct holds only references, while the objects
// belong to the root, so they stay when a Night goes out of scope at the end of its build
// function.
struct Night {
    explicit Night(Object& root) {
        // This comes before the scenery, so that the game can count as left by the time the tower
        // is put up.
        root.addChild("OutsideTheGame").add<OutsideTheGame>();
        addSaveData(root);
        camera = addCamera(root, {-110, 220, world::endTowerTop - 40});
        camera->add<FadeEffect>();
        camera->add<ListenerManager>();
        addLoop(camera, titleMusic);

        // The ending builds its tower around centreX; shifting the holder by the same amount the
        // other way brings it to x = 0.
        Object& scenery = root.addChild("Scenery", xAxis * -world::centreX);
        // The centre star has to come first, because addTower takes it as an argument. It is also
        // the first entry in the list of lights.
        SpriteRenderer& light = ending::addCenterStar(scenery);
        light.object().setLocalScale(3);
        light.color.a = 1;
        ending::addHeavens(scenery);
        ending::addTower(scenery, light, false);
        ending::addClouds(scenery, false);
        star = addStarBody(scenery, "CharTitle", ending::top, starAScale);
        lights.emplace_back(light);
        addSkyStars(scenery);
    }

    void addSkyStars(Object& scenery) {
        // The seed is fixed, so the same 160 stars appear every time. The braces below draw x, y
        // and z in that order, and the size follows; one more draw, or another order, would move
        // the stars.
        Dice dice{7};
        for (int i = 0; i < 160; ++i) {
            const Vec3 at{dice.between(-520, 420), dice.between(-200, -40), dice.between(-140, 220)};
            lights.emplace_back(
                ending::addLight(scenery, "Star", "common/glint", ending::top + at, dice.between(3, 12), gold));
        }
    }

    Ref<Object> camera, star;
    std::vector<Ref<SpriteRenderer>> lights;
};

/// Long thin rays that wheel about a star.
void addRays(Object& star) {
    // The hub is placed beside the star, not under it. As a child it would take on the star's
    // scale of 2.3 and be stretched with it.
    Object& hub = star.parent().addChild("Rays", star.localPosition()).setLocalEuler(facingPlay);
    addSpin(hub, 120);
    for (const float angle : {0.3f, 1.5f, 2.2f, 3.9f, 5.1f}) {
        // The angles are in radians and also set the distance, so the rays do not end on one
        // circle: 0.3 gives 31.8 and 5.1 gives 60.6.
        Object& end = hub.addChild("Ray", Vec3{std::cos(angle), std::sin(angle), 0} * (30 + 6 * angle));
        auto& line = end.add<LineRenderer>();
        line.material = {.picture = "common/glow", .blend = Blend::Additive, .color = gold.withAlpha(0.6f)};
        line.startWidth = line.endWidth = 3;
        end.add<Rayline>();
    }
}

void addInvitation(Object& front, const Words& invitation = words::pressAnyKey) {
    Object& column = addNode(front, "Column", {-190, 0});
    addLogo(column, 660, {0, 90});
    CanvasGroup& prompt = addGroup(column, "Prompt", {0, -130});
    addWords(prompt.object(), invitation, label);
    addBreath(prompt, 0.3f, 4);
}

}  // namespace

void buildKeyboardTitle(Object& root) {
    addPlainTitle(root);
    // The manager comes with the stage, so it can be looked up only after addPlainTitle.
    auto& manager = root.child("Manager").get<TitleScreenManager>();
    // The entries are matched to the lines below by position: 0 for one player, 1 for two, 2 to
    // quit.
    ManuManager& menu = addKeyboardMenu(manager.camAnimator->object(), -15, -3, {"one_player", "two_players", "quit"});
    menu.Options.at(0)->add<SinglePlayerStart>().titleScript = manager;
    menu.Options.at(1)->add<TwoPlayerStart>().titleScript = manager;
    menu.Options.at(2)->add<Quit>();
}

void buildCanvasTitle(Object& root) {
    Object& column = addPlainTitle(root);
    Object& row = addNode(column.addChild("Schemes"), "Row", {0, -50});
    addSchemeToggle(row, Scheme::HORIZONTAL_SPLIT, "split", words::splitScheme, -120);
    addSchemeToggle(row, Scheme::JOYSTICK, "joystick", words::joystickScheme, 120);
    addStartButton(column, {0, -210});
}

void buildDropDownTitle(Object& root) {
    Object& column = addPlainTitle(root);
    auto& manager = root.child("Manager").get<TitleScreenManager>();
    manager.startFast = true;
    // Three lists stand in one row at x -235, 0 and 235. At 220 wide they leave gaps of 15 between
    // them.
    manager.singleOrTwo = addList(column, "Players", {"1P", "2P"}, {-235, -70});
    // The manager is passed as the TitleLists, so the other two choices end up on the same object
    // as the number of players.
    addLists(manager, column, -70);
    addStartButton(column, {0, -180});
}

void buildShowFloor(Object& root) {
    const Night scene(root);
    addRays(scene.star);
    root.addChild("Manager").add<ORVStart>();
    // The invitation goes straight onto the canvas, so unlike the other titles this one has no
    // front that fades.
    addInvitation(addCanvas(root, "Canvas"));
}

void buildSecondTitle(Object& root) {
    const Night scene(root);
    auto& manager = root.addChild("Manager").add<TitleScreenManager_2>();
    manager.aTr = scene.star;
    manager.fadingSprites = scene.lights;
    // The tower's own sprites join the lights in the manager's list, so that the tower can fade
    // along with the sky.
    for (SpriteRenderer& sprite : root.child("Scenery/Tower").getAllInChildren<SpriteRenderer>())
        manager.fadingSprites.emplace_back(sprite);
    // A black sheet one unit in front of the camera, at a high order within its sorting layer so
    // that it covers lower ones there.
    manager.blackOverlay = attachSprite(scene.camera->addChild("Overlay", zAxis), "common/white",
                                        {.width = 6, .color = black, .layer = SortingLayer::Midground, .order = 99});
    addInvitation(
        addFront(root, [manager = Ref(manager)] { return manager->myState != TitleScreenManager_2::STATE::NONE; }));
}

void buildThirdTitle(Object& root) {
    const Night scene(root);
    auto& manager = root.addChild("Manager").add<TitleScreenManager_3>();
    manager.starSprites = scene.lights;
    manager.lerpRate = 0.2f;

    // The cursor is hidden here, so the whole window is the button.
    Object& front = addFront(root, [manager = Ref(manager)] { return manager->gameStarted; });
    // The front is a group on the canvas, so its parent is the canvas itself.
    front.parent().get<Canvas>().takesKeyFocus = false;
    // This stage has no sound bank of its own, and the button below plays from one.
    addButtonSounds(root);
    // Three times the design size each way, so that the button still covers a window much wider or
    // taller than the design.
    attachButton(front, Canvas::designSize * 3,
                 [manager = Ref(manager)] {
                     TitleSoundManager::instance().Play(startSound);
                     manager->Activate();
                 })
        .object()
        .add<ConfirmShortcut>();
    addInvitation(front, words::begin);
}

}  // namespace lirrow
