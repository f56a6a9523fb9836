"""The buildings of the five districts."""

from masonry import Plan, arch, box, disc, spread, taper


def pyramid():
    plan = Plan(132, 116, seed=1)
    tiers, rise = 8, 11
    for tier in reversed(range(tiers)):
        foot, y = 128 - 14 * tier, tier * rise
        plan.mass(taper(0, y, foot, foot - 7, rise))
        for side in (-1, 1):
            wing = foot / 2 - 13
            if wing > 2:
                plan.arcade(side * (7.5 + wing / 2), y + 2.4, wing, max(1, round(wing / 3.6)), 4.8)
            plan.needle(side * (foot / 2 - 4.2), y + rise, 1.1, 4.5)
        plan.ledge(0, y + rise - 0.8, foot - 5)
    top = tiers * rise
    plan.mass(taper(0, 0, 15, 8, top), "stone")
    for step in range(1, 58):
        half = 7.5 - 3.5 * step / 58 - 1
        plan.trim(f"M{-half:.2f},{step * top / 58:.2f}H{half:.2f}", 0.09)
    plan.trim(f"M-7.5,0L-4,{top}M7.5,0L4,{top}", 0.3)
    plan.mass(box(0, top, 15, 9) + arch(0, top, 5.5, 7))
    for side in (-1, 1):
        plan.window(arch(side * 5.2, top + 1.5, 1.6, 5), 1)
    plan.ledge(0, top + 9, 18)
    plan.mass(taper(0, top + 9.8, 14, 0.2, 11), "stone")
    plan.trim(f"M-7,{top + 9.8}L0,{top + 20.8}L7,{top + 9.8}M0,{top + 9.8}v11")
    plan.needle(0, top + 19, 1, 8)
    return plan


def obelisk():
    plan = Plan(22, 84, seed=2)
    plan.mass(taper(0, 24, 9, 5.4, 48))
    plan.mass(taper(0, 72, 5.4, 0.1, 9), "stone")
    plan.trim("M-2.7,72L0,81L2.7,72z")
    for y in range(34, 70, 5):
        plan.window(f"M0,{y - 1.5}l1,1.5l-1,1.5l-1,-1.5z", 1)
    for y, width in ((20, 12), (0, 18)):
        plan.mass(taper(0, y, width + 1.5, width, 9 if y else 20))
        plan.arcade(0, 22 if y else 12, width - 2, 3 if y else 4, 4.6)
        plan.ledge(0, 29 if y else 19.4, width + 2)
    return plan


def setback_tower(seed, storeys):
    """A tower that narrows by steps to a crown of arches. A storey is (width, height)."""
    plan = Plan(42, 142, seed)
    top = sum(height for _, height in storeys)
    crown = storeys[-1][0]
    plan.needle(0, top + 9, 2.2, 140 - top - 9)
    for shell in (3, 2, 1):
        width, height = crown * (1.15 - 0.24 * shell), 1.5 + 4.2 * shell
        plan.mass(arch(0, top, width, height, 0.5), "stone")
        plan.trim(arch(0, top, width, height, 0.5))
    plan.window(arch(0, top + 1, 2.4, 3.2, 0.6), 1)
    for width, height in reversed(storeys):
        top -= height
        _storey(plan, top, width, height)
    return plan


def _storey(plan, y, width, height):
    plan.mass(box(0, y, width, height))
    bays = round(width / 2.9)
    for bay, x in enumerate(spread(bays, width - 2)):
        for row in range(int((height - 3) / 3.4)):
            plan.window(box(x, y + 1.8 + row * 3.4, 1.05, 1.9), 0.6)
        if bay % 3 == 0 and bay:
            plan.trim(f"M{x - (width - 2) / bays / 2:.2f},{y}v{height}", 0.1)
    plan.ledge(0, y + height - 0.8, width + 1.4)
    for side in (-1, 1):
        plan.needle(side * (width / 2 - 0.6), y + height, 1.3, 5.5)


def _cupola(plan, x, y, radius):
    """A ribbed onion dome."""
    def flank(bulge):
        return f"C{x + bulge * 1.45:.2f},{y + radius:.2f} {x + bulge * 0.25:.2f},{y + radius * 1.25:.2f} {x},{y + radius * 1.75:.2f}"

    plan.needle(x, y + radius * 1.55, radius * 0.09 + 0.6, radius * 0.5 + 4)
    plan.mass(f"M{x - radius},{y}{flank(-radius)}L{x + radius},{y}zM{x + radius},{y}{flank(radius)}z", "stone")
    for rib in (-0.72, -0.38, 0, 0.38, 0.72):
        plan.trim(f"M{x + rib * radius:.2f},{y}{flank(rib * radius)}", 0.14)
    plan.ledge(x, y - 0.4, radius * 2 + 1.6)


def _turret(plan, x, height):
    plan.mass(taper(x, 0, 8, 5, height))
    for y in range(height - 9, 12, -22):
        plan.arcade(x, y + 1.6, 5, 2, 4.4, 0.7, 1)
        plan.window(arch(x, y - 12, 1.3, 5, 0.7))
        plan.ledge(x, y, 9.5)
    _cupola(plan, x, height, 3.6)


def _star_chart(plan, x, y):
    """Faint orbits and a scatter of studs."""
    for radius, offset in ((20, 0), (13, 0), (9, 30), (9, -30), (20, 16), (20, -16)):
        plan.trim(disc(x, y + offset, radius), 0.06)
    for _ in range(70):
        stud = disc(x + plan.random.uniform(-20, 20), y + plan.random.uniform(-40, 36), 0.12)
        plan.trim(stud, 0.16)


def observatory():
    """Its great blind arch is the slate on which the fleeing star draws."""
    plan = Plan(88, 176, seed=5)
    _cupola(plan, 0, 134, 17)
    plan.mass(box(0, 124, 34, 10))
    plan.arcade(0, 126.5, 32, 9, 5.4, 0.7, 1)
    for side in (-1, 1):
        _cupola(plan, side * 24, 125, 3.6)
        plan.mass(box(side * 33, 0, 10, 62))
        plan.ledge(side * 33, 62, 11)
        for y in range(14, 58, 9):
            plan.arcade(side * 32, y, 6, 2, 5, 0.7)
        _turret(plan, side * 38.5, 104)
    plan.mass(box(0, 0, 57, 124))
    plan.ledge(0, 123.4, 60, 1.2)
    _star_chart(plan, 0, 64)
    plan.trim(arch(0, 20, 47, 101, 0.7), 0.4)
    plan.trim(arch(0, 21.4, 44, 97.6, 0.7), 0.14)
    for side in (-1, 1):
        for y in range(16, 112, 6):
            plan.window(arch(side * 26, y, 1.5, 3.4, 0.7))
        plan.window(disc(side * 20.5, 116.5, 2), 1)
        plan.trim(disc(side * 20.5, 116.5, 3.2))
    plan.arcade(0, 11, 46, 11, 6, 0.7)
    return plan


def turret():
    plan = Plan(14, 104, seed=6)
    _turret(plan, 0, 90)
    return plan


def pagoda():
    plan = Plan(46, 146, seed=7)
    floors, rise = 9, 13.6
    plan.needle(0, floors * rise, 1.8, 22)
    for ring in range(4):
        plan.ledge(0, floors * rise + 4 + ring * 2.2, 4.6 - ring * 0.8, 0.5)
    for floor in reversed(range(floors)):
        width, y = 30 - 2.4 * floor, floor * rise
        plan.mass(box(0, y, width, rise))
        plan.arcade(0, y + 2.6, width - 2, round(width / 3.8), 5, chance=0.9)
        plan.ledge(0, y + 1.2, width + 2.4, 0.5)
        _eaves(plan, y + 9, width / 2 + 6.5, width / 2 - 2.4)
    return plan


def _eaves(plan, y, reach, ridge):
    lip = f"M{-reach},{y + 2}Q{-reach + 2},{y} {-reach + 8},{y}H{reach - 8}Q{reach - 2},{y} {reach},{y + 2}"
    plan.mass(f"{lip}Q{ridge + 3},{y + 1.4} {ridge},{y + 5.6}H{-ridge}Q{-ridge - 3},{y + 1.4} {-reach},{y + 2}z", "stone")
    plan.trim(lip, 0.28)
    for side in (-1, 1):
        lantern = disc(side * (reach - 0.8), y - 0.9, 0.7)
        plan.mass(lantern + box(side * (reach - 0.8), y - 0.2, 0.14, 1.7))
        plan.window(lantern, 1)


def _spire(plan, x):
    """A gothic tower."""
    plan.needle(x, 118, 11, 46)
    plan.trim(f"M{x - 2},118L{x},160L{x + 2},118", 0.14)
    for y, width, height in ((96, 12, 24), (66, 15, 30), (36, 17.5, 30), (0, 20, 36)):
        plan.mass(box(x, y, width, height))
        plan.arcade(x, y + height - 15, width - 3.5, 3, 11.5, 1, 1)
        plan.arcade(x, y + height - 22, width - 3.5, 5, 4, 1)
        plan.ledge(x, y + height - 0.8, width + 1.4)
        for side in (-1, 1):
            plan.mass(box(x + side * width / 2, y, 1.6, height + 1), "stone")
            plan.needle(x + side * width / 2, y + height + 1, 1.9, 10)


def twin_spires():
    """Two towers that reach each other by three bridges."""
    plan = Plan(86, 168, seed=8)
    for y in (30, 66, 102):
        plan.mass(f"M-26,{y - 15}Q-22,{y - 2} 0,{y - 1.6}Q22,{y - 2} 26,{y - 15}V{y + 2.6}H-26z")
        plan.trim(f"M-26,{y - 15}Q-22,{y - 2} 0,{y - 1.6}Q22,{y - 2} 26,{y - 15}", 0.3)
        plan.arcade(0, y - 0.6, 44, 20, 2.3, 1, 1)
        plan.ledge(0, y + 2.4, 52, 0.6)
        for side in (-1, 1):
            plan.window(disc(side * 20, y - 3.4, 1.1), 1)
    for side in (-1, 1):
        _spire(plan, side * 30)
    return plan


def spire():
    plan = Plan(26, 168, seed=9)
    _spire(plan, 0)
    return plan


def step():
    """One landing of the floating stair. The plan's foot is left empty, clear of the fade."""
    plan = Plan(22, 34, seed=10)
    plan.mass("M-9,30Q-2.5,28.6 0,22.5Q2.5,28.6 9,30z", "stone")
    plan.trim("M-9,30Q-2.5,28.6 0,22.5Q2.5,28.6 9,30")
    plan.window(disc(0, 27.6, 0.8), 1)
    plan.ledge(0, 30, 20)
    for x in spread(2, 37):
        plan.needle(x, 30.8, 0.7, 2.8)
    return plan


pyramid().save("pyramid")
obelisk().save("obelisk")
setback_tower(3, [(36, 52), (29, 26), (21, 19), (13, 12)]).save("tower_broad")
setback_tower(4, [(30, 36), (26, 46), (17, 22), (10, 10)]).save("tower_slim")
observatory().save("observatory")
turret().save("turret")
pagoda().save("pagoda")
twin_spires().save("twin_spires")
spire().save("spire")
step().save("step")
