#pragma once

#include <array>

#include "core/shared_state/EarlierFlags.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Gives a controller a set of flags like `EarlierFlags` that is its alone.
template <class Owner>
struct OwnFlags {
    using EndState = EarlierFlags::EndState;

    static inline bool isHit = false, hittingInitial = false, hittingForcedEnd = false;
    static inline bool snowEffectInitial = false, isSearching = false;
    static inline EndState myEndState = EndState::NONE;
};

/// The laws of the pair's earlier controllers. Each of those picks its values and the steps of its frame from here.
class EarlierController : public Behaviour {
public:
    Ref<Object> aTr, bTr;

protected:
    using Ending = EarlierFlags::EndState;
    static constexpr int a = 0, b = 1, a2 = 2, b2 = 3;  ///< the stars and their mirror images
    static constexpr float attracted = 1, repelled = -1;

    /// A controller's class-wide flags.
    struct Flags {
        bool &isHit, &hittingInitial, &hittingForcedEnd, &snowEffectInitial, &isSearching;
        Ending& myEndState;

        template <class Set>
        static Flags of() {
            return {Set::isHit,       Set::hittingInitial, Set::hittingForcedEnd, Set::snowEffectInitial,
                    Set::isSearching, Set::myEndState};
        }
    };

    enum class HitSpark { Never, Always, AfterRest };

    /// What sets one controller apart from the next.
    struct Tuning {
        float aAc = 20, aDe = 40;  ///< steering away from the other star, and toward it
        float aSpeedDifMax = 30;   ///< how far star A's sideways speed may stray from star B's
        float distMax_h = 80;      ///< the length of the sideways tether
        float pull = repelled;     ///< of star B by star A, before the end sequence
        float bAcMax = 15;
        float upDist = 10;  ///< nearer than this sideways, the stars are close
        float aUpAc = 10;
        float aUpKeyBoost = 3;  ///< factor of the up and down keys toward star B's height
        float aUpSpeedDifMax = 1, distMax_v = 1;
        float snowModSet = 0.6f;
        bool snowLingersOnce = false;  ///< only the first snow outlasts its report
        bool faints = false;           ///< heeds `charFaint`
        HitSpark hitSpark = HitSpark::Never;
        bool restIsTimed = false;        ///< the hit timer runs on between hits
        bool hitsMayBeEnded = true;      ///< heeds `hittingForcedEnd`
        bool hitThinsBothStars = false;  ///< or else star A only in the end sequence
        bool endRenewsHit = false;       ///< the end sequence asks for a hit even while one runs
    };

    /// The parts of a star that its controller dims and thins.
    struct Glow {
        Ref<Renderer> CircleRenderer;
        Ref<ParticleSystem> SphereSpark, ShortTrail, Trail;
        float ShortTrailEmissionRate = 0, TrailEmissionRate = 0;
    };

    EarlierController(Flags flags, Tuning tuning) : flags(flags), tuning(tuning) {}

    void onStart() override;
    /// These hold for the whole frame, though the stars move within it.
    void measure();
    bool isClose() const { return std::abs(xDiff) < tuning.upDist; }
    bool isAt(Ending state) const { return flags.myEndState == state; }
    static void QuitAndRestart();

    // Sideways.cpp. A side is -1 for left, 1 for right, or 0.
    static float sideOf(bool left, bool right) { return left ? -1.f : right ? 1.f : 0.f; }
    static float arrowSide() { return sideOf(Input::held(Key::Left), Input::held(Key::Right)); }
    /// The arrows, and A and D.
    static float keySide() {
        return sideOf(Input::held(Key::Left) || Input::held(Key::A), Input::held(Key::Right) || Input::held(Key::D));
    }
    void easeEndSpeedMod();
    /// Changes a star's speed as a key does; harder toward the other star, which lies at `otherSide`.
    void press(float& speed, float side, float otherSide, float strength);
    void steerA(float side, float strength) { press(aSpeed, side, -xDiff, strength); }
    void keepSpeedsApart();
    void tetherAndMoveA(float rightwardSlack = 0);
    void pullB();
    void dragB();
    void danceB();
    void leashB();
    void capB();
    static void moveSideways(Object& star, float speed) { star.moveLocal(xAxis * (speed * Time::delta())); }

    // Vertical.cpp
    void accelerateB(bool rising);
    void capAndMoveB(float upwardShare);
    void climbA(bool close, bool mayRiseUnasked = true);
    void tetherAndLiftA();
    bool isBelowFloor() const;

    // Moods.cpp
    void AssignBrightnessHolders(const Object& star);
    /// The heartbeat, weaker with distance.
    float pulse(float nearLevel, float lossPerUnit, float mean, float swing, float ceiling = 1) const;
    void easeDimming();
    /// Star A shines by `aOwn` until the end sequence dims it like star B.
    void shine(float level, float aOwn, float bOwn = 1);
    void GetHit();
    void SnowEffectManager();
    void EndGameManager();

    static constexpr float bSpeedMax_Norm = 20, bUpSpeedMax_Norm = 10;
    static constexpr float mirrorBrightnessMod = 0.3f;
    static constexpr Color grey{0.5, 0.5, 0.5};

    Flags flags;
    Tuning tuning;
    float xDiff = 0, zDiff = 0, dist = 0;
    float aSpeed = 0, bSpeed = 0, aUpSpeed = -bUpSpeedMax_Norm, bUpSpeed = -bUpSpeedMax_Norm;
    float bSpeedMax = bSpeedMax_Norm, bUpSpeedMax = bUpSpeedMax_Norm;
    float distMax_h_actual = tuning.distMax_h;
    float currentSnowMod = 1, endSpeedMod = 1, brightnessHitMod = 1;
    Color parColor = grey;
    std::vector<Glow> glows;

private:
    void lift(Object& star, float& upSpeed) const;
    void beginHit();
    void setEmission(float aShare, float bShare);
    void requestEndHit();
    void landApart();

    bool isGoingRight = false, inSnow = false;
    float bAc = 0, danceDelayTimer = 0, hitTimer = 0;
    float snowCheckTimer = 0, snowCheckTime = 0.5f, brightnessSnowMod = 1;
    float endFallingTimer = 15, endBlackoutTimer = 5;
};

}  // namespace lirrow
