"""What shows the players how to steer: keys, triggers, touch zones, the joystick and the flying lesson."""

from pen import box, circle, dot, drawing, flying_pair, lettering, line, star, trail, weave

LEFT_ARROW = "M{0} 50h-24m10 -11l-11 11l11 11"
RIGHT_ARROW = "M{0} 50h24m-10 -11l11 11l-11 11"
PAIR_WIDTH = 233
LEFT, RIGHT = 52, 181


def key(x):
    return box(x - 36, 14, 72, 72, 14)


def trigger(x, label):
    return line(f"M{x - 34} 82V52C{x - 34} 6 {x + 34} 6 {x + 34} 52V82Z") + lettering(label, x, 66, 32)


def fingertip(x):
    """A finger on the glass, and the ripple of its touch."""
    finger = line(f"M{x - 9} 92V52C{x - 9} 39 {x + 9} 39 {x + 9} 52V92")
    return [finger, line(f"M{x - 17} 60A20 20 0 1 1 {x + 17} 60", opacity=0.7), line(f"M{x - 28} 62A31 31 0 1 1 {x + 28} 62", opacity=0.3)]


def flying_lesson():
    """Apart, the stars sink; together, they rise."""
    apart = [star(22, 62, 10), star(84, 66, 7), trail(weave(20, 62, -34, 2, 0.5), 1), trail(weave(86, 66, -30, -2, 0.5), 0.8)]
    arrows = [line("M53 52V74M48 68L53 74L58 68", opacity=0.6), line("M206 58V30M201 36L206 30L211 36")]
    return [*apart, line("M116 24V80", stroke_dasharray="0.1 4", opacity=0.6), *flying_pair(168, 28, 58), *arrows]


arrow_keys = [key(LEFT), key(RIGHT), line(LEFT_ARROW.format(LEFT + 12)), line(RIGHT_ARROW.format(RIGHT - 12))]
letter_keys = [key(LEFT), key(RIGHT), lettering("A", LEFT, 63, 38), lettering("D", RIGHT, 63, 38)]
drawing("keys_arrows", 161, arrow_keys, width=PAIR_WIDTH)
drawing("keys_letters", 161, letter_keys, width=PAIR_WIDTH)
drawing("triggers", 161, [trigger(LEFT, "L"), trigger(RIGHT, "R")], width=PAIR_WIDTH)
drawing("tap_left", 161, fingertip(LEFT), width=PAIR_WIDTH, weight=2)
drawing("tap_right", 161, fingertip(RIGHT), width=PAIR_WIDTH, weight=2)
drawing("fly_lesson", 280, flying_lesson(), width=PAIR_WIDTH, weight=0.9, glow=1.4)

pad = [dot(50, 50, 36, "#000", opacity=0.3), circle(50, 50, 36, stroke_width=1.1)]
drawing("steer_left", 256, [*pad, line("M55 36L41 50L55 64")], weight=2.6)
drawing("steer_right", 256, [*pad, line("M45 36L59 50L45 64")], weight=2.6)
drawing("stick_knob", 192, [*pad, star(50, 50, 18)], weight=2.6)
drawing("stick_base", 192, [box(26, 16, 148, 68, 34), line("M15 42L8 50L15 58M185 42L192 50L185 58")], width=200, weight=1.4)
