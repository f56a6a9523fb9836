/*
 * Turns taps into game starts: a first tap marks a button as selected, and a second one acts.
 * Acting writes the choice into shared state, such as `ChapterStart::_TestLevel`, and then hands
 * over to `iOSMenuManager`, which may start the game within that same call, so the choice has to
 * be written first. Each frame the buttons read the menu's present page to drop stale selections,
 * and ease their looks toward the state they are in. The chapter buttons also obey
 * `LevelButtonManager`, which blocks them while the control scheme is being asked for.
 */
#include "menus/title/TwoTapButtons.h"

#include "core/Utility.h"
#include "core/save/SaveAndLoad.h"
#include "menus/title/Chapters.h"
#include "menus/title/MenuAudioManager.h"
#include "menus/title/iOSMenuManager.h"

namespace lirrow {
namespace {

using PAGE = iOSMenuManager::PAGE;

// The alphas move at a fixed rate, and only the animation's speed takes the caller's, so a button
// can spin up faster than it brightens.
void ease(ButtonLook& look, const ButtonLook& target, float speedRate) {
    Utility::Approach(look.image, target.image, 1);
    Utility::Approach(look.whirl, target.whirl, 1);
    Utility::Approach(look.speed, target.speed, speedRate);
}

/// The sounds of a chapter's first and second tap.
std::array<Ref<AudioSource>, 2> soundsOf(std::size_t chapter) {
    const MenuAudioManager& s = MenuAudioManager::instance();
    // The rows must stay in the order of the indices that `chapterOf` gives. The index is not
    // checked, so it has to be below 6.
    const std::array<Ref<AudioSource>, 2> sounds[] = {
        {s.ChapterI1, s.ChapterI2},   {s.ChapterII1, s.ChapterII2}, {s.ChapterIII1, s.ChapterIII2},
        {s.ChapterIV1, s.ChapterIV2}, {s.ChapterV1, s.ChapterV2},   {s.ChapterVI1, s.ChapterVI2},
    };
    return sounds[chapter];
}

}  // namespace

void TwoTapButton::OnClick() {
    if (!TakesTaps()) return;
    if (selected) return Act();
    Select();
    // Set only after `Select`, which may clear the whole group, this button included, by
    // `DeselectAll` or the loop over siblings.
    selected = true;
}

void iOSContinueButtonTitleScreen::onFrame() {
    const GameData::Level level = SaveAndLoad::record().levelToContinue;
    const bool hasGame = level != GameData::Level::NONE;
    object().get<Button>().setEnabled(hasGame);
    buttonIMG->setEnabled(hasGame);
    for (CanvasGroup& layer : myIMGs) layer.object().setActive(hasGame);
    if (const auto chapter = chapterOf(level); chapter && hasGame) buttonIMG->picture = levelSprite.at(*chapter);

    // Leaving the cover forgets the first tap, so a return to it takes two taps again.
    if (!iOSMenuManager::IsOn(PAGE::COVER)) selected = false;
    ease(look, selected ? ButtonLook{0.8f, 1, 5} : ButtonLook{0.2f, 0, 1}, selected ? 3 : 1);
    // The text fades out while the whirl fades in. Both layers are fetched with `at`, so `myIMGs`
    // needs at least four entries.
    Utility::Approach(textAlpha, selected ? 0 : 1, 1);
    Utility::SetAlpha(buttonIMG, look.image);
    myIMGs.at(textLayer)->alpha = textAlpha;
    myIMGs.at(whirlLayer)->alpha = look.whirl;
    myAnimator->setFloat("Speed", look.speed);
}

void iOSContinueButtonTitleScreen::Select() { MenuAudioManager::instance().ObjContinue1->play(); }

void iOSContinueButtonTitleScreen::Act() {
    const GameData& gameData = SaveAndLoad::record();
    ChapterStart::_TestLevel = gameData.levelToContinue;
    // The mode comes before `Continue`, which reads it to choose between starting at once and
    // asking for a control scheme.
    iOSMenuManager::instance().SetMode(gameData.wasPlayingTwoPlayers);
    iOSMenuManager::instance().Continue();
    MenuAudioManager::instance().ObjContinue2->play();
}

void NewGameButton::onFrame() {
    // Without `doubleClick` the button counts as selected whenever its page is on, so `OnClick`
    // goes straight to `Act`. On other pages it is deselected in either case.
    selected = iOSMenuManager::IsOn(PAGE::START_OR_SELECT) && (selected || !doubleClick);
    ease(look, selected ? ButtonLook{1, 1, 5} : ButtonLook{0.5f, 0, 1}, 5);
    Utility::SetAlpha(myIMG, look.image);
    Utility::SetAlpha(whirlIMG, look.whirl);
    myAnimator->setFloat("Speed", look.speed);
    cloudTextureAnimator->setFloat("Speed", look.speed);
    clouTexture2Animator->setFloat("Speed", look.speed * 1.5f);
}

void NewGameButton::Select() { MenuAudioManager::instance().ObjNewGame1->play(); }

void NewGameButton::Act() {
    iOSMenuManager::instance().StartButton();
    MenuAudioManager::instance().ObjNewGame2->play();
}

void ChapterButton::onFrame() {
    const iOSMenuManager& menu = iOSMenuManager::instance();
    const bool isShown = menu.currentPage == PAGE::LEVEL_SELECT_BEGINNING || menu.currentPage == PAGE::LEVEL_SELECT_END;
    // Only this page clears the selection here. It lasts through both chapter pages and the
    // control page, so going back from there finds the chapter still chosen.
    if (menu.currentPage == PAGE::START_OR_SELECT) selected = false;
    if (isShown && !doubleClick) selected = true;

    // Read anew each frame, since the player can change the mode, and with it the progress that
    // counts, while the title is open.
    unlocked = level <= SaveAndLoad::record().levelUnlocked();
    lockIMG->setEnabled(!unlocked);
    myIMG->setEnabled(unlocked);
    object().get<Button>().setEnabled(unlocked);

    if (!unlocked) {
        ease(look, looks.locked, 1);
    } else if (!menu.gameStarted) {
        // Once the game has started, an unlocked button keeps the look it had at that moment.
        ease(look, selected ? looks.selected : looks.idle, selected ? looks.speedRate : 1);
    }
    Utility::SetAlpha(myIMG, look.image);
    Utility::SetAlpha(whirlIMG, look.whirl);
    myAnimator->setFloat("Speed", look.speed);
}

bool ChapterButton::TakesTaps() const { return unlocked && !LevelButtonManager::instance().disable; }

void ChapterButton::Select() {
    LevelButtonManager::instance().DeselectAll();
    if (const auto chapter = chapterOf(level)) soundsOf(*chapter).front()->play();
}

void ChapterButton::Act() {
    ChapterStart::_TestLevel = level;
    LevelButtonManager::instance().LevelChosen();
    if (const auto chapter = chapterOf(level)) soundsOf(*chapter).back()->play();
}

// Derived from the page each frame, so going back from the control page frees the chapter buttons
// without a further call.
void LevelButtonManager::onFrame() { disable = iOSMenuManager::IsOn(PAGE::CONTROL_MODE); }

void LevelButtonManager::DeselectAll() {
    for (SelectLevelButton& button : allButtonScripts) button.selected = false;
}

void LevelButtonManager::LevelChosen() { iOSMenuManager::instance().ToControlSelectOrStartGame(); }

void iOSSelectLevelAlphaManager::onFrame() { Utility::Approach(alphaMode, isShowing ? 1 : 0, 1); }

void iOSControlSelectButton::onFrame() {
    if (!iOSMenuManager::IsOn(PAGE::CONTROL_MODE)) selected = false;
    Utility::Approach(alpha, selected ? 1 : idleAlpha, 1);
    object().get<CanvasGroup>().alpha = alpha;
}

void iOSControlSelectButton::Select() {
    // The search starts at the parent and so finds this button too; `OnClick` selects it again
    // afterwards.
    for (const auto& sibling : object().parent().getAllInChildren<iOSControlSelectButton>()) sibling->selected = false;
    MenuAudioManager::instance().ObjSideMode->play();
}

void iOSControlSelectButton::Act() {
    CharacterManager::iOSControlScheme = controlScheme;
    iOSMenuManager::instance().StartGame();
    MenuAudioManager::instance().ObjHugMode->play();
}

}  // namespace lirrow
