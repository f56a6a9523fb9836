#pragma once

#include "core/shared_state/SnowWind.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// Directs the snow chapter's wind: its side, its gusts, and the steady blow that guards the top of the climb.
/// It pushes the stars on top of their own flight.
class SnowLevelManager : public Behaviour, public SnowWind {
public:
    static constexpr float PRE_TIME_DEFUALT = 5;

    /// Degrees from straight down the screen; positive while the wind blows toward -x.
    static inline float windDirectionY = 0;
    static inline float _blowingTime = 0, _preTime = 0;
    static inline bool _blockable = false;  ///< star A can shelter star B

    /// Asks for a gust of `t` seconds after a warning. None starts during another, or while the wind turns.
    static void Blow(float t, float preTime, bool blockable);
    /// Both stars stand in the lee of a snow floor.
    static bool NearFloor();
    /// Calms everything; only the wind's side is kept.
    static void StaticValueInitialization();

    /// A gust is coming or blowing.
    static bool Gusting() { return blowState == BLOW_STATE::PRE || blowState == BLOW_STATE::BLOW; }
    /// +1 toward +x, -1 toward -x.
    static float Downwind() { return BlowingRightward() ? 1 : -1; }
    /// How far star B stands downwind of star A; negative when it stands upwind.
    static float LeeOfStarB();
    /// Both are about player 1.
    static bool SteersAgainstWind();
    static bool SteersWithWind();

    Template windTrailPrefab;

private:
    /// How a gust takes hold of one star.
    struct Grip {
        float BLOW_AWAY_SP_MAX;
        float BLOW_AWAY_DE_CONTROL;  ///< the speed that it sheds per second while it holds out
        float BLOWN_AWAY_TIME;       ///< from when it stops holding out until it is blown again
        float topBlowAc;
        float size;  ///< streaks begin this far upwind of it
        float blowAwaySp = 0, blownAwayTimer = 0;

        void Pull(bool holdsOut);
    };

    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    void GustStep();
    void Warn();
    void Gust();
    bool HasPartedThePair() const;
    void DieAway();
    void DrawStarBIntoShelter();
    void WindTrailGenerateBothStars(float numPerSecond) const;
    void DirectionStep();
    float WindAngle() const;
    bool ShouldTurn() const;
    float DriftDownwind() const { return Downwind() * (xPosMid - centerMarkXpos); }
    static void WindSpeedStep();
    void UpDistModManager();

    static constexpr float BLOW_AWAY_SP_TOGETHER_MAX = 15, BLOW_AWAY_AC_LERP_RATE = 5, BLOW_AWAY_DE = 10;
    static constexpr float B_APPROACH_SP_DIST_RATE = 1, B_APPROACH_SP_MAX = 15, B_APPROACH_AC = 30;
    static constexpr float B_APPROACH_OFFSET = 2, B_BLOWN_AWAY_OFFSET = 2;
    static constexpr float NORMAL_WIN_DIRECTION = 60, PRE_WIN_DIRECTION = 65, MAX_WIN_DIRECTION = 80;
    static constexpr float topWindDirection = 90, TURNING_SP = 100;
    static constexpr float WIND_CHANGE_TIME_MIN = 30, WIND_CHANGE_TIME_MAX = 60;
    static constexpr float changeDirectionWidth = 200;  ///< to either side of the centre mark
    static constexpr float toTopZoffSet = 100, topWarningZoffSet = 30, TOP_BLOW_AWAY_SP = 30;

    Grip a{.BLOW_AWAY_SP_MAX = 35, .BLOW_AWAY_DE_CONTROL = 60, .BLOWN_AWAY_TIME = 0.2f, .topBlowAc = 50, .size = 2.2f};
    Grip b{.BLOW_AWAY_SP_MAX = 65, .BLOW_AWAY_DE_CONTROL = 30, .BLOWN_AWAY_TIME = 0.5f, .topBlowAc = 100, .size = 1.5f};
    float blowAwaySpTogether = 0;
    float bApproachAsp = 0, bApproachOffsetWave = 0;
    float preTimer = 0, windChangeDirectionTimer = 0;
    float Circle3FallingMark = 0, centerMarkXpos = 0, xPosMid = 0;
};

}  // namespace lirrow
