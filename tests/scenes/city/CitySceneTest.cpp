/*
 * Plays the journey's main scene in chapter III and checks how the city answers as its districts
 * come and go. One test follows the volume of two districts' music through a dive, the other holds
 * star B below a lamp and watches the companion's state. Both light the first district's lamps to
 * set the dive going, and then wait on conditions with a time limit.
 */
#include "chapters/light/city/Buildings.h"
#include "core/Utility.h"
#include "core/audio/NewMusicManager.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/City.h"
#include "scenes/city/Stagecraft.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

/// The journey's main scene, in chapter III, with the stars left far below the city.
class CityScene : public EngineTest {
protected:
    CityScene() {
        load("main");
        run(2);
        CharacterManager::gameStage = CharacterManager::STAGE::III;
    }

    // Looks through the music components on every call, so what it gives is the district's present
    // object; an unknown number throws.
    static const Object& district(int number) {
        for (const auto music : findAll<Level3BuildingMusic>()) {
            if (music->buildingNumber == number) return music->object();
        }
        throw std::out_of_range("no such district");
    }
    static float trackOf(int number) { return NewMusicManager::instance().Lv3BuildingMusics.at(number)->volume(); }
    /// Once they wait.
    void light(const Object& district, float share = 1) {
        const auto lamps = district.getAllInChildren<Lights>();
        // The first lamp speaks for all of them: once it is dark, the chosen share is lit, counted
        // from the front. Half of 5 lamps is 2.5, which rounds to 3.
        const auto wait = [&] { return lamps.front()->myState == Lights::STATE::DARK; };
        ASSERT_TRUE(runUntil(wait, 10));
        const auto count = std::lround(share * static_cast<float>(lamps.size()));
        for (long n = 0; n < count; ++n) lamps[n]->ToFull();
    }
};

TEST_F(CityScene, ADistrictsTrackFallsSilentAsTheDiveTakesItAwayAndTheNextRisesAsItsLampsLight) {
    light(district(0));
    ASSERT_TRUE(runUntil([] { return district(0).y() >= 30; }, 15));
    EXPECT_NEAR(trackOf(0), 0.5, 0.01);
    runFor(2);
    EXPECT_NEAR(trackOf(0), 0.3, 0.01);  // though every lamp of it is lit
    runFor(4);
    EXPECT_EQ(trackOf(0), 0);

    ASSERT_TRUE(runUntil([] { return !CityDive::divingIn; }, 10));
    EXPECT_EQ(district(1).y(), 0);
    EXPECT_EQ(trackOf(1), 0);
    light(district(1), 0.5f);
    runFor(3);
    EXPECT_NEAR(trackOf(1), 0.125, 0.01);
    EXPECT_EQ(trackOf(0), 0);
}

TEST_F(CityScene, ALampCallsTheCompanionOnlyOnceItsDistrictHasComeUp) {
    using Pair = CharacterManager;
    const Vec3 lamp = district(1).get<city::District>().route.front()->object().position();
    // This condition also acts: runUntil calls it before every frame, so star B is put back 12
    // below the lamp each time and cannot drift off while the state is watched.
    const auto heldBelowIt = [&] {
        Utility::GetBTr()->setPosition({lamp.x, 0, lamp.z - 12});
        return Pair::AIState != Pair::AISTATE::REACT;
    };
    // Here running out of time is the success: the state has to stay at REACT for the whole 3
    // seconds.
    EXPECT_FALSE(runUntil(heldBelowIt, 3));  // it is still deep in the haze

    light(district(0));
    ASSERT_TRUE(runUntil(heldBelowIt, 20));
    EXPECT_LT(std::abs(district(1).y()), 25);
    EXPECT_LE(std::abs(Pair::intendedTargetPos.x - lamp.x), 3);
    EXPECT_LE(std::abs(Pair::intendedTargetPos.z - lamp.z), 3);
}

}  // namespace
}  // namespace lirrow
