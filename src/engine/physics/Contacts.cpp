/*
 * Finds touching colliders once per step and reports what changed. `findPairs` tests each collider
 * that looks for others against the whole roster, first by enclosing spheres and then by shape.
 * `step` compares the result with that of the step before: a pair that is gone exits, a new one
 * enters, and each present one stays. The lists live on between steps, so `step` must run exactly
 * once for each.
 */
#include "engine/physics/Contacts.h"

#include "engine/scene/Steps.h"

namespace lirrow {
namespace {

struct Pair {
    // Refs, because a pair is kept until the next step and `isLive` must be able to ask whether
    // its colliders still exist.
    Ref<Collider> seeker, other;
    friend bool operator==(const Pair&, const Pair&) = default;
};

/// A collider that looks for others, with the sphere that holds it.
struct Seeker {
    Collider* collider;
    Vec3 center;
    float reach;
};

std::vector<Seeker> seekers;
std::vector<Pair> touching, wereTouching;

bool looksFor(const Collider& seeker, const Collider& other) {
    return (seeker.looksFor & layerBit(other.object().layer)) != 0 && &seeker.object() != &other.object();
}

/// Stepping to and fro between the nearest points of two convex shapes closes in on a common point if there is one.
/// With a sphere, one round is exact.
bool overlap(const Collider& a, const Collider& b) {
    // Starts from both centres, with up to eight rounds each. Points closer than 0.001 count as
    // common, since the limit is on the square.
    for (Vec3 point : {a.worldCenter(), b.worldCenter()}) {
        for (int round = 0; round < 8; ++round) {
            const Vec3 onA = a.nearestPoint(point);
            point = b.nearestPoint(onA);
            if ((point - onA).lengthSquared() < 1e-6f) return true;
        }
    }
    return false;
}

bool holds(const std::vector<Pair>& pairs, const Pair& pair) { return std::ranges::find(pairs, pair) != pairs.end(); }

void findPairs() {
    seekers.clear();
    Contacts::colliders().forEach([](Collider& collider) {
        if (collider.looksFor) seekers.push_back({&collider, collider.worldCenter(), collider.reach()});
    });
    if (seekers.empty()) return;
    Contacts::colliders().forEach([](Collider& other) {
        const Vec3 center = other.worldCenter();
        const float reach = other.reach();
        for (const Seeker& seeker : seekers) {
            const float within = seeker.reach + reach;
            // A cheap test first: reaches of 2 and 3 rule out a pair 6 apart, as 36 exceeds 25.
            if ((center - seeker.center).lengthSquared() > within * within) continue;
            // When both look for each other the pair comes up twice, so the reversed one is
            // skipped.
            if (!looksFor(*seeker.collider, other) || holds(touching, {other, seeker.collider})) continue;
            if (overlap(*seeker.collider, other)) touching.push_back({seeker.collider, other});
        }
    });
}

bool isLive(const Pair& pair) { return pair.seeker && pair.other && pair.seeker->isLive() && pair.other->isLive(); }

void tell(Steps::Contact contact, Object& a, Object& b) {
    Steps::contact(contact, a, b);
    Steps::contact(contact, b, a);
}

/// A contact whose collider has been switched off or destroyed meanwhile ends without a word.
void tell(Steps::Contact contact, const Pair& pair) {
    if (!isLive(pair)) return;
    if (pair.seeker->solid && pair.other->solid) {
        // Two solid colliders are told once, on first touching; their stay and exit are not passed
        // on.
        if (contact != Steps::Contact::Enter) return;
        contact = Steps::Contact::Collision;
    }
    tell(contact, pair.other->object(), pair.seeker->object());
}

}  // namespace

Roster<Collider>& Contacts::colliders() {
    // Made on first use, so it exists however early a collider joins.
    static Roster<Collider> roster;
    return roster;
}

void Contacts::step() {
    wereTouching.swap(touching);
    touching.clear();
    findPairs();

    // Either collider may be the seeker when both look, so a pair that merely changed its order is
    // still the same contact.
    const auto holdsEitherWay = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return holds(pairs, pair) || holds(pairs, {pair.other, pair.seeker});
    };
    for (const Pair& pair : wereTouching) {
        if (!holdsEitherWay(touching, pair)) tell(Steps::Contact::Exit, pair);
    }
    for (const Pair& pair : touching) {
        if (!holdsEitherWay(wereTouching, pair)) tell(Steps::Contact::Enter, pair);
        // A new pair gets its stay in the same step as its enter. Liveness is checked again in
        // between, as the enter may have switched a collider off.
        tell(Steps::Contact::Stay, pair);
    }
}

}  // namespace lirrow
