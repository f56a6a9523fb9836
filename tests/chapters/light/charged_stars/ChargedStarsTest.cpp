/*
 * Checks what makes a charged star leave its waiting state and what it does to the pair. All but
 * the last test make their stars at the origin through one helper, move the pair by hand, let
 * frames pass, and read the star's state or the requests it left in CharacterManager. The ending,
 * the pause and the errand state are static, so a test sets them before the frames that should
 * react.
 */
#include "../PosedPairTest.h"
#include "chapters/light/charged_stars/FallenStars.h"
#include "chapters/light/charged_stars/SymbolStars.h"
#include "chapters/light/towers/LightTowers.h"
#include "core/flow/GameController.h"

namespace lirrow {
namespace {

using State = ChargedStar::STATE;
using EarlierEnd = EarlierFlags::EndState;

class ChargedStars : public PosedPairTest {
protected:
    template <class Kind>
    Kind& star(Ref<Object> destination = {}) {
        auto& made = addChargedStar<Kind>(root(), {}, white, destination);
        made.playerTr = {a, b};
        return made;
    }

    /// Which stars a falling star strikes when these touch it. Without the pair, requests are never taken up.
    std::array<bool, 2> struckBy(ChargedStar& falling, std::initializer_list<Object*> touching) {
        CharacterManager::hitInitiate = {};
        // The pair waits 50 to the side at the star's own height, so a star that isn't listed
        // doesn't touch it. The listed ones then move onto its centre.
        putPair(falling.object().position() + xAxis * 50);
        for (Object* toucher : touching) toucher->setPosition(falling.object().position());
        run(2);
        return CharacterManager::hitInitiate;
    }

    static constexpr std::array<bool, 2> nobody{}, starA{true, false}, starB{false, true};
};

TEST_F(ChargedStars, OneVisitsBothStarsAndThenWakesItsNode) {
    auto& node = addLightNode(root(), {60, 0, 150});
    const Ref<FallenStarRecharge> carried = star<FallenStarRecharge>(node.object());
    // At 6.5 star A is just too far away to start the charge; 5.5 further down is near enough.
    a.setPosition({6.5, 0, 0});
    b.setPosition({-30, 0, 10});
    runFor(0.2f);
    EXPECT_EQ(carried->myState, State::NONE);

    a.setX(5.5f);
    runFor(0.5f);
    EXPECT_NEAR(carried->object().child("Circle").get<Renderer>().material.tintColor.a, 0.52, 0.03);
    runFor(0.6f);
    EXPECT_EQ(carried->myState, State::FOLLOWING_1);
    ASSERT_TRUE(runUntil([&] { return carried->myState == State::FOLLOWING_2; }, 5));
    EXPECT_LT(distance(carried->object().position(), a.position()), 3.1f);
    ASSERT_TRUE(runUntil([&] { return carried->myState == State::RISING; }, 5));
    EXPECT_LT(distance(carried->object().position(), b.position()), 3.1f);
    EXPECT_EQ(CharacterManager::hitForceEnd, starA);

    ASSERT_TRUE(runUntil([&] { return node.myState == NodeState::DARK; }, 10));
    // The charged star outlasts the node's turn to DARK by about five seconds: at 4.9 it must
    // still exist for its brightness to be read, and at 5.1 it is gone.
    runFor(4.9f);
    EXPECT_LT(carried->brightness, 0);
    runFor(0.2f);
    EXPECT_FALSE(carried);
}

TEST_F(ChargedStars, OneLiftsThePairUpToTheCeiling) {
    star<FallenStarRecharge>().isBackground = true;
    constellationCheckpoint::maxZPos = 1;
    putPair({});
    runFor(4);
    EXPECT_NEAR(b.z(), 2, 0.2);  // the boost takes as long to die as it took to grow
    EXPECT_EQ(a.z(), b.z());
}

TEST_F(ChargedStars, AFallingOneStrikesOnceInEachFall) {
    auto& falling = star<FallenStarRecharge>();
    falling.isFalling = true;
    // Only the height changes, so star B is still 500 to the side. A gap of 81 in z keeps the fall
    // from starting.
    b.setZ(-81);
    runFor(1);
    EXPECT_EQ(falling.myState, State::NONE);

    // Both touch at once and only star A is struck. Star B, touching later in the same fall, gets
    // nothing.
    EXPECT_EQ(struckBy(falling, {&a, &b}), starA);
    EXPECT_EQ(struckBy(falling, {&b}), nobody);

    const Vec3 before = falling.object().position();
    // With the pair 81 above it, the star is moved to 79 above the pair: 81 + 79 gives the 160
    // checked below. This begins a new fall, so star B can be struck.
    putPair({300, 0, before.z + 81});
    run();
    EXPECT_NEAR(falling.object().z(), before.z + 160, 0.3);
    EXPECT_NEAR(falling.object().x(), 300, 40);
    EXPECT_EQ(struckBy(falling, {&b}), starB);
}

TEST_F(ChargedStars, AFallingOneSparesStarBOnAnErrandAndRisesInTheEnding) {
    auto& falling = star<FallenStarRecharge>();
    falling.isFalling = true;
    b.setZ(0);
    run();
    CharacterManager::AIState = CharacterManager::AISTATE::INTENT;
    EXPECT_EQ(struckBy(falling, {&b}), nobody);

    CharacterManager::gameStage = STAGE::END;
    run(4);
    EXPECT_EQ(falling.myState, State::RISING);
}

TEST_F(ChargedStars, OneThatTurnsToSnowStrikesAnyoneAndKeepsFalling) {
    auto& falling = star<FallingStarToSnow>();
    falling.isFalling = true;
    const auto& snow = falling.object().addChild("Snow").add<ParticleSystem>();
    auto& snowTrail = falling.object().addChild("SnowTrail").add<ParticleSystem>();
    snowTrail.emitting = false;
    // This state spares star B from the plain falling star, but not from this kind.
    CharacterManager::AIState = CharacterManager::AISTATE::INTENT;
    EXPECT_EQ(struckBy(falling, {&b}), starB);
    EXPECT_TRUE(snow.emitting);
    EXPECT_FALSE(falling.object().child("Circle").get<Renderer>().enabled());
    EXPECT_FALSE(snowTrail.emitting);

    runFor(5);
    EXPECT_TRUE(snowTrail.emitting);
    EXPECT_EQ(falling.myState, State::FALLING);
}

TEST_F(ChargedStars, AHiddenOneAnswersOnlyItsSymbol) {
    auto& rising = star<FallenStarAuto>();
    auto& staying = star<SymbolActivateStar>();
    rising.ArchitechStar = staying.ArchitechStar = true;
    putPair({3, 0, 0});
    runFor(0.5f);
    EXPECT_EQ(rising.myState, State::NONE);
    EXPECT_FALSE(staying.object().child("Circle").get<Renderer>().enabled());

    rising.Archactivated = staying.Archactivated = true;
    runFor(4);
    EXPECT_EQ(rising.myState, State::RISING);
    EXPECT_EQ(staying.myState, State::FOLLOWING_1);
    // The pair stands at x = 3, so an x of 0 shows that this kind enters the following state
    // without moving toward them.
    EXPECT_EQ(staying.object().x(), 0);
    EXPECT_TRUE(staying.object().child("Circle").get<Renderer>().enabled());
}

TEST_F(ChargedStars, ABubbleOrATowerChargesItsStar) {
    auto& bubble = addGlow(root(), "Bubble", 1, white);
    auto& caught = star<FallenStarAuto>();
    caught.bubbleStar = true;
    caught.mybubble = bubble.object();
    auto& tower = place("Tower").setActive(false).add<LightHouse>();
    auto& grey = star<InteractStar>(place("NoPuzzleStar", {0, 0, 5}));
    grey.lighthouseStar = grey.isBackground = true;
    grey.mylighthouse = tower.object();
    run(2);
    EXPECT_EQ(caught.myState, State::NONE);

    bubble.setEnabled(false);
    // Both stars now have the pair close by, but the grey one still waits for its tower.
    putPair({});
    run();
    EXPECT_EQ(caught.myState, State::RECHARGING);
    EXPECT_EQ(grey.myState, State::NONE);

    tower.chargeDone = true;
    // The star destroys itself within the 6.3 seconds, so only a Ref can be asked about it
    // afterwards.
    const Ref<InteractStar> delivered = grey;
    runFor(6.3f);
    EXPECT_FALSE(delivered);
}

TEST_F(ChargedStars, TheEarlierEndingDecidesWhoCharges) {
    EarlierFlags::myEndState = EarlierEnd::FALL;
    // The marks come out in this order: in "xx-x" the one that isn't charging is
    // SymbolActivateStar.
    const ChargedStar* kinds[] = {&star<FallenStarAuto>(), &star<InteractStar>(), &star<SymbolActivateStar>(),
                                  &star<FallenStarRecharge>()};
    const auto charging = [&] {
        run(2);
        std::string marks;
        for (const ChargedStar* kind : kinds) marks += kind->myState == State::RECHARGING ? 'x' : '-';
        return marks;
    };
    a.setPosition({});
    EXPECT_EQ(charging(), "---x");
    EarlierFlags::myEndState = EarlierEnd::RISING;
    EXPECT_EQ(charging(), "---x");
    // Star B stays 500 away in x, so its height alone, raised from -200 to 1, lets the first two
    // kinds charge.
    b.setZ(1);
    EXPECT_EQ(charging(), "xx-x");
}

TEST_F(ChargedStars, TheShimmerStandsStillInAPause) {
    const Object& waiting = star<FallenStarRecharge>().object();
    runFor(0.5f);
    const float z = waiting.z();
    // The star has moved from 0 before the pause, so the exact match below shows that the shimmer
    // really stopped.
    EXPECT_NEAR(z, 0.19, 0.02);

    GameController::isPause = true;
    Time::setScale(0);
    runFor(10);
    EXPECT_EQ(waiting.z(), z);
}

TEST_F(ChargedStars, OneWithoutThePairWarnsAndIdles) {
    addChargedStar<InteractStar>(root(), {}, white);
    run(3);
    EXPECT_EQ(logged("The playerTr of FallenStarRecharge is not assigned!"), 1);
}

}  // namespace
}  // namespace lirrow
