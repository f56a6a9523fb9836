/*
 * Finds the stars and the main camera on first use and keeps them, and tests points and rectangles
 * against the screen.
 */
#include "core/Utility.h"

#include "engine/render/Screen.h"

namespace lirrow::Utility {
namespace {

// An empty reference means not found yet, so a failed search is repeated at the next call.
Ref<Object> _aTr, _bTr;
Ref<Camera> _cam;
float _widthRatioComparedToIphone5 = 0;

/// Whether the part of the screen from `low` to `high` overlaps the widened screen.
bool overlapsScreen(Vec3 low, Vec3 high, float modifier) {
    const float width = Screen::width(), height = Screen::height();
    // With a modifier of 1.2 and a width of 1000, x may run from -200 to 1200.
    return low.x <= modifier * width && low.y <= modifier * height && high.x >= -(modifier - 1) * width &&
           high.y >= -(modifier - 1) * height;
}

}  // namespace

Ref<Object> GetATr() { return _aTr ? _aTr : _aTr = findObject("Char1"); }
Ref<Object> GetBTr() { return _bTr ? _bTr : _bTr = findObject("Char2"); }
Ref<Camera> cam() { return _cam ? _cam : _cam = Camera::main(); }
// Calling `cam()` first fills `_cam`, which is then dereferenced.
Ref<Object> CamTr() { return cam() ? &_cam->object() : nullptr; }

float widthRatioComparedToIphone5() {
    // Zero stands for not yet measured.
    if (_widthRatioComparedToIphone5 == 0) {
        _widthRatioComparedToIphone5 = Screen::width() * 640 / (Screen::height() * 1136);
    }
    return _widthRatioComparedToIphone5;
}

bool WithinScreen(Vec3 pos, float modifier) {
    const Vec3 point = cam()->worldToScreen(pos);
    return overlapsScreen(point, point, modifier);
}

bool RectWithinScreen(Vec3 pos, float width, float height, float modifier) {
    const Vec3 half{width / 2, 0, height / 2};
    // Projects two opposite corners, which suits a view with x to the right and z upwards.
    return overlapsScreen(cam()->worldToScreen(pos - half), cam()->worldToScreen(pos + half), modifier);
}

}  // namespace lirrow::Utility
