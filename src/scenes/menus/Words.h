/*
 * Holds the texts of the menus and the game as compile-time constants, where an entry's place in
 * the array alone tells its language. The widgets walk a `Words` by index and pair each entry with
 * a version name. A new text therefore needs all three entries: one left out would compile as a
 * null pointer, which must not become a string view.
 */
#pragma once

#include <array>

namespace lirrow {

/// One text in every language, in the order of `LANGUAGE`: simplified Chinese, English, traditional Chinese.
using Words = std::array<const char*, 3>;

namespace words {

inline constexpr Words headphones{"建议佩戴耳机", "Best with headphones", "建議配戴耳機"};
inline constexpr Words tagline{"两颗星星的诗意之旅", "a poetic journey of two stars", "兩顆星星的詩意之旅"};
inline constexpr Words pressAnyKey{"按任意键", "press any key", "按任意鍵"};

// The title
inline constexpr Words begin{"开始", "Begin", "開始"};
inline constexpr Words continueGame{"继续", "Continue", "繼續"};
inline constexpr Words language{"语言", "Language", "語言"};
// Each language is named in itself, so these are three labels and not one translated text.
inline constexpr Words languageNames{"简体中文", "English", "繁體中文"};
inline constexpr Words website{"网站", "Website", "網站"};
inline constexpr Words onePlayer{"单人", "One Player", "單人"};
inline constexpr Words twoPlayers{"双人", "Two Players", "雙人"};
inline constexpr Words twoPlayersLocked{"完成一次旅程即可解锁", "Finish the journey once to unlock",
                                        "完成一次旅程即可解鎖"};
inline constexpr Words twoPlayersUnlocked{"双人模式已解锁", "Two players unlocked", "雙人模式已解鎖"};
inline constexpr Words newGame{"新的旅程", "New Journey", "新的旅程"};
inline constexpr Words onceMore{"再按一次开始", "press again to begin", "再按一次開始"};
inline constexpr Words chapters{"章节", "Chapters", "章節"};
// The chapter comes first and then the language, both from 0: `chapterNames[2][1]` is "The Rush".
inline constexpr Words chapterNames[] = {
    {"静湖", "The Lake", "靜湖"},  {"暮城", "The City", "暮城"}, {"疾驰", "The Rush", "疾馳"},
    {"风雪", "The Storm", "風雪"}, {"寂静", "The Hush", "寂靜"}, {"流星", "The Meteors", "流星"},
};
inline constexpr Words controls{"操作方式", "Controls", "操作方式"};
inline constexpr Words splitScheme{"上下分屏", "Above and Below", "上下分割"};
inline constexpr Words stripScheme{"左右分屏", "Side by Side", "左右分割"};
inline constexpr Words joystickScheme{"摇杆", "Joysticks", "搖桿"};
inline constexpr Words keysOfBoth{"键盘：A D 与 ← →", "on a keyboard:  A D  and  ← →", "鍵盤：A D 與 ← →"};

// In the game
inline constexpr Words howToFly{"彼此靠近，就能飞翔", "Stay close, and you will rise together", "彼此靠近，就能飛翔"};
inline constexpr Words paused{"暂停", "Paused", "暫停"};
// Same as `continueGame` in Chinese but not in English, so the two cannot be merged.
inline constexpr Words resume{"继续", "Resume", "繼續"};
inline constexpr Words photo{"拍照", "Photo", "拍照"};
// This and `soundOff` name what a press does, not the present state.
inline constexpr Words soundOn{"开启声音", "Unmute", "開啟聲音"};
inline constexpr Words soundOff{"静音", "Mute", "靜音"};
inline constexpr Words leave{"离开", "Leave", "離開"};
inline constexpr Words stay{"留下", "Stay", "留下"};
inline constexpr Words back{"返回", "Back", "返回"};
// The traditional text uses another word here, so it cannot be had by converting characters.
inline constexpr Words save{"保存", "Save", "儲存"};
inline constexpr Words share{"分享", "Share", "分享"};
inline constexpr Words askToLeave{"返回标题画面？", "Return to the title?", "返回標題畫面？"};
inline constexpr Words progressKept{"下次可从本章开头继续", "You can go on from the start of this chapter",
                                    "下次可從本章開頭繼續"};

}  // namespace words
}  // namespace lirrow
