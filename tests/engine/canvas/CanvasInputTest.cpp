/*
 * Feeds touches, mouse and keys to a canvas and reads back which controls reacted. Each button
 * appends its letter to one string, so a single comparison shows which were pressed, how often and
 * in what order. A first run() comes before any screen position is used. The fixture's page
 * carries button a on the left and b on the right, and tests add covers, groups, a list or more
 * buttons to it.
 */
#include "engine/canvas/Controls.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

class CanvasInput : public EngineTest {
protected:
    Button& addButton(Object& parent, char name, Vec3 at) {
        auto& button = parent.addChild({}, at).add<Button>();
        button.onClick = [this, name] { pressed += name; };
        return button;
    }

    Canvas& canvas = add<Canvas>();
    Object& page = canvas.object().addChild("Page");
    Button& a = addButton(page, 'a', {-200, 0, 0});
    Button& b = addButton(page, 'b', {200, 0, 0});
    std::string pressed;
};

TEST_F(CanvasInput, ATapOrClickPressesWhatItLandsOnAlsoWhileTimeStands) {
    Time::setScale(0);
    run();
    // One canvas unit is 1.125 pixels on this screen: 640 + 200 * 1.125 = 865. A button 100 units
    // wide thus reaches 56.25 pixels from its middle, so 55 hits and 58 misses.
    EXPECT_EQ(b.screenPosition(), Vec2(865, 360));
    tap({865 + 55, 360});
    tap({865 + 58, 360});
    InputFeed::mouse(a.screenPosition());
    hold(Key::Mouse0);
    release(Key::Mouse0);
    run(2);
    EXPECT_EQ(pressed, "ba");
}

TEST_F(CanvasInput, ADragIsNoTapAndASecondFingerHasItsOwn) {
    run();
    InputFeed::touch(1, a.screenPosition());
    run();
    // The finger wanders 30 pixels off and returns to where it began before it lifts. It must
    // still count as a drag, while the second finger taps b undisturbed.
    InputFeed::touch(1, a.screenPosition() + Vec2{30, 0});
    InputFeed::touch(2, b.screenPosition());
    run();
    InputFeed::touch(1, a.screenPosition());
    InputFeed::lift(1);
    InputFeed::lift(2);
    run(2);
    EXPECT_EQ(pressed, "b");
}

TEST_F(CanvasInput, CoversAndGroupsKeepPointerAndKeysAway) {
    auto& group = page.add<CanvasGroup>();
    auto& cover = add<Canvas>().object().addChild({}, {-200, 0, 0}).add<Image>();
    // The image over a belongs to another canvas and takes its taps. The one on b is the button's
    // own child, so a tap on it still presses b.
    cover.blocksTaps = b.object().addChild().add<Image>().blocksTaps = true;
    run();
    for (const bool interactable : {true, false}) {
        group.interactable = interactable;
        for (Button* button : {&a, &b}) {
            tap(button->screenPosition());
            button->focus();
            press(Key::Return);
        }
    }
    // Both presses are b's from the first round, one by tap and one by key. The cover keeps even
    // the key from a, and the group that is not interactable stops everything in the second round.
    EXPECT_EQ(pressed, "bb");
}

TEST_F(CanvasInput, TheFocusMovesToTheNearestControlThatCanTakeIt) {
    addButton(page, 'c', {180, -200, 0});
    // Both buttons named x must be passed over: this one is disabled, and the one at 900 lies
    // outside the screen.
    addButton(page, 'x', {0, 0, 0}).interactable = false;
    addButton(page, 'x', {900, 0, 0});
    run();
    for (const Key key : {Key::Down, Key::Right, Key::Right, Key::PadDown, Key::Left}) {
        press(key);
        press(Key::Pad0);
    }
    // The first key only brings the focus to a. Right skips the disabled button and reaches b, the
    // next Right finds nothing and stays, PadDown goes to c and Left back to a.
    EXPECT_EQ(pressed, "abbca");
    canvas.takesKeyFocus = false;
    press(Key::Return);
    EXPECT_EQ(pressed.size(), 5u);
}

TEST_F(CanvasInput, AnOpenListTakesAllInputUntilItCloses) {
    auto& list = page.addChild({}, {0, 200, 0}).add<DropDown>();
    list.options = {"one", "two", "three"};
    list.size = {100, 40};
    run();
    tap(list.screenPosition());
    // A row is 40 units or 45 pixels high, so three rows below the list's head is the third
    // option, index 2.
    tap(list.screenPosition() - Vec2{0, 3 * 45});
    EXPECT_EQ(list.value, 2);
    tap(list.screenPosition());
    // This tap closes the open list and must not press the button beneath it.
    tap(a.screenPosition());
    list.focus();
    // Return opens the list at 2, Up goes to 1 and Return takes it.
    for (const Key key : {Key::Return, Key::Up, Key::Return}) press(key);
    EXPECT_EQ(list.value, 1);
    EXPECT_EQ(pressed, "");
}

TEST_F(CanvasInput, AButtonMayDestroyItsCanvasOrThrow) {
    // Looking up an unknown object throws inside the handler. It has to end as one logged error,
    // with the next tap still working.
    a.onClick = [] { getObject("Nowhere"); };
    // The canvas goes while its own button is still handling the click, so nothing of it may be
    // touched after the handler returns.
    b.onClick = [this] { canvas.object().destroyNow(); };
    run();
    tap(a.screenPosition());
    tap(b.screenPosition());
    expectedErrors = 1;
    EXPECT_FALSE(findAny<Canvas>());
}

}  // namespace
}  // namespace lirrow
