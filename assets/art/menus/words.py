"""Words that are shown as sprites, in the three languages: the keyboard menus' options and the device notice."""

from pen import drawing, lettering

LANGUAGES = ("en", "cn", "cnt")
OPTIONS = {
    "one_player": ("One Player", "单人", "單人"),
    "two_players": ("Two Players", "双人", "雙人"),
    "quit": ("Quit", "退出", "離開"),
    "continue": ("Continue", "继续", "繼續"),
    "to_title": ("Back to Title", "返回标题", "返回標題"),
}
NOTICE = ("This device is not supported", "暂不支持此设备", "暫不支援此裝置")


def save_versions(name, versions, width):
    for language, text in zip(LANGUAGES, versions):
        drawing(f"word_{name}_{language}", 96, [lettering(text, width / 2, 68, 52, letter_spacing=6)], width=width, glow=4)


for option, texts in OPTIONS.items():
    save_versions(option, texts, 500)
save_versions("unsupported", NOTICE, 1000)
