"""The small signs on buttons, each on a grid of 100 by 100."""

from pen import box, circle, dot, drawing, line, star
from svgkit import linear, save, tag

RIM = circle(50, 50, 43, stroke_width=1.3, opacity=0.7)
NOTE = line("M44 62V35L64 31V58") + circle(38.5, 62, 5.5) + circle(58.5, 58, 5.5)
LOCK = [box(30, 46, 40, 31, 5), line("M38 46V36C38 19 62 19 62 36V46"), star(50, 61.5, 8)]
TRAY = line("M31 56V68H69V56")

IN_A_RIM = {
    "pause": [line("M42 36V64M58 36V64")],
    "play": [line("M42 33L68 50L42 67Z")],
    "camera": [line("M28 39H39L43 33H57L61 39H72V66H28Z"), circle(50, 52, 8)],
    "home": [line("M38 70C45 64 48 54 50 44C52 54 55 64 62 70M33 70H67M43 56H57"), star(50, 34, 11)],
    "music_on": [NOTE],
    "music_off": [NOTE, line("M28 28L72 72")],
    "save": [TRAY, line("M50 29V57M40 48L50 58L60 48")],
    "share": [TRAY, line("M50 58V30M40 39L50 29L60 39")],
    "return": [line("M56 34L40 50L56 66")],
    "onward": [line("M44 34L60 50L44 66")],
    "yes": [line("M33 51L45 63L68 38")],
    "no": [line("M37 37L63 63M63 37L37 63")],
    "skip": [line("M35 37L48 50L35 63M53 37L66 50L53 63")],
    "question": [line("M40 41C40 28 61 28 60 41C59 49 50 48 50 58"), dot(50, 68, 2.2)],
    "globe": [circle(50, 50, 21), line("M29 50H71M50 29C37 40 37 60 50 71C63 60 63 40 50 29", stroke_width=1.8)],
}

BARE = {
    "lock": LOCK,
    "star": [star(50, 50, 42)],
}

for name, parts in IN_A_RIM.items():
    drawing(f"icon_{name}", 176, [RIM, *parts], weight=2.2)
for name, parts in BARE.items():
    drawing(f"icon_{name}", 128, parts)

drawing("viewfinder", 168, [line("M20 12H88V80")], weight=1.6)
VEIL = dot(50, 50, 42.6, "#0b0c26", opacity=0.76)
SMALL_LOCK = tag("g", *LOCK, transform="translate(35 35) scale(0.3)", stroke_width=2.4, opacity=0.7)
drawing("locked", 448, [VEIL, circle(50, 50, 42.5, opacity=0.3), SMALL_LOCK], weight=0.4, glow=0.1)
FADING = linear("fading", [(0, "#fff"), (1, "#fff", 0)], x2=1, y2=0)
save("rule", 128, 8, [FADING, tag("rect", y=3, width=128, height=2, fill="url(#fading)")])
