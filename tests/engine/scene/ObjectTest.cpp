/*
 * Checks the spatial and lookup rules that scene code builds on: the handedness and order of
 * rotations, the bounds of random whole numbers, how children inherit and keep their placement,
 * and which objects a search can see. Vectors are compared by distance with a small tolerance,
 * since rotation and scaling leave rounding errors.
 */
#include <set>

#include "support/EngineTest.h"

namespace lirrow {
namespace {

struct Lamp : Behaviour {};
struct Lantern : Lamp {};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

using Objects = EngineTest;

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    expectNear(Rotation::euler(0, 90, 0) * zAxis, xAxis);
    expectNear(Rotation::euler(90, 0, 0) * zAxis, -yAxis);
    expectNear(Rotation::euler(0, 0, 90) * xAxis, yAxis);
    // Z takes x to y, X takes y to z, and Y takes z back to x. In the reverse order the result
    // would be -x.
    expectNear(Rotation::euler(90, 90, 90) * xAxis, xAxis);
    // The last triple pitches by 90 degrees, where yaw and roll turn about the same line, so the
    // angles are only recovered if roll is reported as zero.
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{300, 5, 270}, Vec3{90, 40, 0}}) {
        expectNear(Rotation::euler(angles).angles(), angles);
    }
}

TEST(Rotations, LookAlongAnyDirectionAndBlendTheShortWay) {
    for (const Vec3 direction : {Vec3{1, 2, -3}, yAxis, -yAxis, -zAxis}) {
        expectNear(Rotation::looking(direction) * zAxis, direction.normalized());
    }
    expectNear(Rotation::looking(xAxis) * yAxis, yAxis);
    EXPECT_EQ(Rotation::looking({}), Rotation{});
    // Halfway from 340 to 20 degrees is 0 by the short way; averaging the numbers would give 180
    // and face backwards.
    expectNear(lerp(Rotation::euler(0, 340, 0), Rotation::euler(0, 20, 0), 0.5f) * zAxis, zAxis);
}

TEST(Dice, KeepToTheirRanges) {
    Dice dice(5);
    std::set<int> rolled;
    for (int i = 0; i < 200; ++i) rolled.insert(dice.whole(-1, 2));
    // The upper bound is left out, except that an empty range such as 3 to 3 gives its lower
    // bound.
    EXPECT_EQ(rolled, (std::set{-1, 0, 1}));
    EXPECT_EQ(dice.whole(3, 3), 3);
}

TEST_F(Objects, FollowTheirParentsAndKeepTheirPlaceWhenGivenAnother) {
    Object& parent = place("Parent", {10, 0, 0});
    Object& child = parent.addChild("Child", {0, 0, 1});
    expectNear(child.position(), {10, 0, 1});
    parent.setLocalScale(2).setEuler({0, 90, 0}).move({0, 5, 0});
    // The child's offset of 1 along z is doubled and turned to 2 along x, from a parent now at
    // (10, 5, 0).
    expectNear(child.position(), {12, 5, 0});

    child.setParent(place("Other", {1, 2, 3}).setLocalScale(4).setEuler({90, 0, 0}));
    expectNear(child.position(), {12, 5, 0});
    expectNear(child.forward(), xAxis);
    expectNear(child.worldScale(), Vec3::all(2));
    EXPECT_THROW(child.parent().setParent(child), ScriptError);
}

TEST_F(Objects, StayFiniteUnderAParentOfNoSize) {
    Object& child = place("Parent").setLocalScale(0).addChild();
    // Turning a world position into a local one divides by the parent's scale, here zero. An
    // infinite or NaN result would show once the scale is 1 again.
    child.setPosition({1, 2, 3});
    child.parent().setLocalScale(1);
    EXPECT_TRUE(std::isfinite(child.position().length()));
}

TEST_F(Objects, SearchesSeeOnlyTheActiveButChildPathsSeeAll) {
    Object& street = place("Street");
    Object& dark = street.addChild("Dark").setActive(false);
    Object& hidden = dark.addChild("Lamp").setTag("Light");
    hidden.add<Lamp>();
    auto& lantern = street.addChild("Lamp").setTag("Light").add<Lantern>();

    EXPECT_EQ(findObject("Lamp").get(), &lantern.object());
    EXPECT_EQ(findAllTagged("Light").size(), 1u);
    EXPECT_EQ(findAny<Lamp>().get(), &lantern);
    EXPECT_EQ(street.getAllInChildren<Lamp>().size(), 1u);
    EXPECT_EQ(&street.child("Dark/Lamp"), &hidden);
    EXPECT_THROW(street.get<Lamp>(), ScriptError);

    dark.setActive(true);
    // Dark stands before the other lamp among the children of Street, so its lamp is now found
    // first.
    EXPECT_EQ(findObject("Lamp").get(), &hidden);
    EXPECT_EQ(findAll<Lamp>().size(), 2u);
}

}  // namespace
}  // namespace lirrow
