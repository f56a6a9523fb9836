/*
 * Picks the nearest remaining star each frame, moves this object to where the line from the player
 * to it meets the border of the view, and fades the lens in or out. The star list is taken once at
 * the start, so stars added later are not pointed to.
 */
#include "chapters/light/checkpoints/HintCollect.h"

#include "core/Utility.h"

namespace lirrow {

void HintCollect::onStart() {
    stars.assign(starParent->children().begin(), starParent->children().end());
    hintalpha = 0;
}

void HintCollect::onFrame() {
    // Written ahead of the early return, so that the fade-out also shows when no star is left.
    mylens->color.a = hintalpha;
    const Ref<Object> star = NearestStar();
    if (!star) return Hide();

    StandOnEdgeToward(star->position());
    const Vec3 seen = Utility::cam()->worldToViewport(star->position());
    const bool isInView = seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    isInView ? Hide() : Show();
}

Ref<Object> HintCollect::NearestStar() const {
    Ref<Object> nearest;
    float least = searchRange;
    for (const Ref<Object> star : stars) {
        // A star that is gone counts as infinitely far and fails the range test.
        const float away = star ? distance(star->position(), myplayer->position()) : infinity;
        if (away >= least) continue;
        least = away;
        nearest = star;
    }
    return nearest;
}

void HintCollect::StandOnEdgeToward(Vec3 star) {
    const Vec3 from = myplayer->position(), way = star - from;
    if (way.x == 0 && way.z == 0) return;

    const Vec3 low = Utility::cam()->viewportToWorld({0, 0, viewDepth});
    const Vec3 high = Utility::cam()->viewportToWorld({1, 1, viewDepth});
    // Steeper than the line to the top right corner. Multiplied out, so that neither slope can be infinite.
    const bool isSteep = way.z != 0 && std::abs((high.z - from.z) * way.x) <= std::abs((high.x - from.x) * way.z);
    const int axis = isSteep ? 2 : 0;
    const Vec3 corner = way[axis] > 0 ? high : low;
    // Scales the way so that it ends on the chosen border. From (0, 0) with way (30, 10) in x and
    // z and the corner at (20, 10), the x axis is chosen and the factor is 20/30, which gives (20,
    // 6.7).
    const Vec3 onEdge = from + way * ((corner[axis] - from[axis]) / way[axis]);
    object().setPosition({onEdge.x, corner.y, onEdge.z});
}

void HintCollect::Show() {
    mylens->setEnabled(true);
    if (hintalpha < 1) hintalpha += Time::delta();
    Object& lens = mylens->object();
    lens.setRotation(Rotation::about(yAxis, turnSpeed * Time::delta()) * lens.rotation());
}

void HintCollect::Hide() {
    if (hintalpha >= 0) hintalpha -= Time::delta();
    if (hintalpha <= 0) mylens->setEnabled(false);
}

}  // namespace lirrow
