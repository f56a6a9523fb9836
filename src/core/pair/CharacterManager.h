#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/pair/Countdown.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Find.h"

namespace lirrow {

class CameraManager;
class LightNode;
class MeshRenderer;
class MotionBlur;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

/// Moves both stars: star A by the player's hand, star B as its companion or by a second player's.
/// It also knows how far the journey has come, and shows the stars' moods. Each concern has a source file of its own.
///
/// Levels act on the pair through the static requests, which the next frame's chain takes up.
class CharacterManager : public Behaviour, public OnePerScene<CharacterManager> {
public:
    enum class STAGE { PRE, ATTEMPT, I, II, III, IV, V, VI, END };
    enum class LV6STAGE { PRE, ENTER, FALL, REVIVE, DEATH };
    enum class EndState { PRE, MIRRORCROSS, STRAIGHTUP, LIGHTENED, END };
    enum class AISTATE { REACT, TOINTENT, INTENT, TOREACT };
    enum class PlayerVerticalState { FALL, RISE, FOLLOWER, SPEEDING };
    enum class iOS_CONTROL_SCHEME { JOYSTICK, HORIZONTAL_SPLIT, VERTICAL_SPLIT };
    using Timer = Countdown;
    template <class Value>
    using PerStar = std::array<Value, 2>;

    static constexpr int a = 0, b = 1, a2 = 2, b2 = 3;  ///< the stars, and their reflections on the lake
    static constexpr int ItoII = 0, IItoIII = 1, IIItoIV = 2, IVtoV = 3, VtoVI = 4;
    static constexpr float BOUNDARY_LEFT_DEFAULT = -329, BOUNDARY_RIGHT_DEFAULT = 373;
    static constexpr float TOUCH_AREA_HORIZONTAL_SPLIT_RATIO = 0.33f;
    static constexpr float AIreachRangeDefualt = 1, AIspeedMinDefualt = 20;
    static constexpr Color cyan{0, 1, 1};
    static constexpr Color meteorCyanColor{0.22745098f, 0.3764706f, 0.4392157f};

    // What the scene sets
    bool forcedTwoPlayerMod = false;
    std::array<Ref<Object>, 5> stageMark;  ///< by `ItoII` and its like; only their heights count
    bool isTesting = false;                ///< the game began at a chapter start
    float controlBrigntnessModMin = 0.2f;  ///< star A's glow while nobody steers
    float endPhantomDelay = 5;             ///< seconds of steering in the ending before burnt-out star A answers
    Material NormalMat, SnowMat;           ///< of the trail particles, outside and inside the blizzard

    // The journey
    static inline STAGE gameStage = STAGE::PRE;
    static inline LV6STAGE Lv6Stage = LV6STAGE::PRE;
    static inline EndState endState = EndState::PRE;
    static inline bool twoPlayerMod = false;
    static inline bool reachGround = false;  ///< no input counts before star A has come down to the lake
    static inline bool isFromLv4 = false;    ///< the speeding run has not yet handed over to the snow
    static inline bool deathDisolveStarted = false;
    static inline float endZoomProcessRatio = 0;
    static inline float endLightenedRange = 0;  ///< the radius of the lit sky round the tower top
    static inline float checkPointZPos = 0;     ///< below this height the pair is lifted

    // The stars
    static inline Ref<Object> aTr, bTr, a2Tr, b2Tr;
    static inline PerStar<float> xSpeed{}, upSpeed{};
    static inline float aSpeed = 0, bSpeed = 0;
    static inline float xDistMax = 0;  ///< the length of the sideways tether
    static inline float upDist = 0;    ///< nearer than this, in x and in z, the pair flies
    static inline PerStar<bool> isHit{}, isBoosting{};
    static inline PerStar<bool> hitInitiate{}, hitForceEnd{};  ///< requests that the next frame takes up
    static inline PerStar<float> speedingBoostSp{}, speedingTrailBoostSp{};
    static inline float playerReviveHitSpeed = 0;
    static inline bool isInMyst = false;
    static inline bool isInLight = false;  ///< shields from the mist; must be claimed anew in every frame
    PlayerVerticalState playerVerticalState = PlayerVerticalState::FALL;

    // Star B's intention
    static inline AISTATE AIState = AISTATE::REACT;
    static inline Vec3 intendedTargetPos;
    static inline Ref<Object> intendedTargetTr;
    static inline float AIreachRange = 0, AIspeedMin = 0;
    static inline Timer intentionTimer;

    // The look
    static inline float controlBrightnessMod = 1, endBurningBrightnessMod = 1;
    static inline std::array<Color, 4> colorSet{};
    static inline PerStar<Color> colorSetDefault{cyan, cyan};
    static inline Timer colorChangingTimer{2};  ///< while it runs, `colorSet` does not follow the defaults

    /// The pair may fly.
    bool Elevating() const;
    bool IsCloseEnoughToFly() const;
    /// Steers star A in the attract demo; call it once a frame.
    void PlayerAI();
    /// Skips the slow change to the present stage's colour and trails.
    void SetColorAndTrailImediately();
    static int asteroidHitCountMax() { return twoPlayerMod ? 6 : 3; }

    // Requests. A star is given by its index, `a` or `b`.
    static void HitStart(int i);
    static void HitForceEnd(int i);
    static void BoostInitailize(int i);
    /// Knocks star A back; the sign of the speed does not matter.
    static void PlayerSpeedReduce(float speed);
    /// Flashes star A's core.
    static void DampenABrightness();
    /// Sends star B somewhere, unless a second player steers it.
    static void SetIntendedTarget(Object& targetTr, float maxtime, float speedMin, float stopRange);
    static void SetIntendedTarget(Vec3 targetPos, float maxtime, float speedMin, float stopRange);

    // Steering, from keys, gamepad and touch
    static inline iOS_CONTROL_SCHEME iOSControlScheme = iOS_CONTROL_SCHEME::HORIZONTAL_SPLIT;
    static bool InputLeft();
    static bool InputRight();
    static bool InputLeft2P();
    static bool InputRight2P();
    static bool iOS_InputLeft();
    static bool iOS_InputRight();
    static bool iOS_InputLeft2P();
    static bool iOS_InputRight2P();
    /// Whether the touch of that number lies in a player's zone of a split screen.
    static bool TouchLeft(int i);
    static bool TouchRight(int i);
    static bool TouchLeft2P(int i);
    static bool TouchRight2P(int i);

    static void Approach(float& value, float target, float approachSpeed);
    /// A soft clamp: eases a value back between two bounds, given in either order.
    static void LimitValue(float& value, float min, float max, float lerpRate);

private:
    // CharacterManager.cpp: the frame
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void VariableUpdate();
    void MovementManager();
    void ReflectionMove();
    /// A fan of energy from one star to the other, and the same between their reflections.
    void passEnergy(int from, int to) const;
    static void layRipple(Vec3 position);
    static Vec3 velocity(int i) { return {xSpeed[i], 0, upSpeed[i]}; }
    static bool isSkyLit() { return endState >= EndState::LIGHTENED; }

    static constexpr float aAc = 20, aDe = 40;  ///< a player's steering: speeding up, and turning back
    static constexpr PerStar<float> upAc{20, 15};
    static constexpr float aFallSpeedMax = 10, jumpSpeed = 5;
    static constexpr float lakeHeight = 10;  ///< below it, a pair that is not flying is back on the water
    static constexpr float bSpeedMax = 20, bUpSpeedMax = 10, AIAc = 20;
    static constexpr float abUpSpeedDifRatioReducingTimeDefualt = 2;

    std::array<Ref<Object>, 4> charTr;
    Ref<CameraManager> cameraScript;
    Ref<Object> snowStartMark, AsteroidMarkTr, deathMarkTr;
    Ref<Object> Lv1BoundaryLeftTr, Lv1BoundaryRightTr, Lv3BoundaryLeftTr, Lv3BoundaryRightTr;
    Ref<Object> Lv5BoundaryLeftTr, Lv5BoundaryRightTr;
    bool showReflection = true;

    // As the frame began. Differences are star A's value less star B's.
    float xDiff = 0, xDist = 0, zDiff = 0, zDist = 0, zPosMid = 0, xSpeedDif = 0;
    PerStar<float> xSpeedDeltaMod{};  ///< the factor of every change of a sideways speed
    float bSpeedMaxMod = 1, bUpSpeedMaxMod = 1, upDistMod = 1;

    // PlayerInput.cpp
    static void SetupPS4Input();

    static inline std::string_view axisLeft, axisRight;

    // PlayerMotion.cpp: star A
    void PlayerMove();
    void PlayerHortizontalControl();
    void HorizontalInputToDelta();
    /// The change of star A's speed that a press makes, made stronger or weaker by a gust.
    float steeringStep(float side, float windMod = 1) const;
    bool steerAgainstWind(float side);
    void PlayerStagePreBoundary();
    void PlayerXSpeedDifMin();
    void PlayerXSpeedDifMax();
    void PlayerStageVIBoundary();
    void tether(float length);
    void PlayerVerticalAuto();
    void PlayerJump();
    void AUpSpeedManager();
    void ReAttach();
    /// Star A will take this long to blend from its present rise back to star B's.
    void Detach(float time = abUpSpeedDifRatioReducingTimeDefualt);
    void PlayerVerticalStateManager();
    void CheckPointRise();

    bool isGoingRight = false, layWave = false, enterLevelV = false;
    float abUpSpeedDifRatio = 1, abUpSpeedDifRatioReducingRate = 0.5f, aUpSpeedOld = 0;
    float checkPointUpSpeed = 0;

    // Companion.cpp: star B's intentions, its rise, and the second player
    static void intend(float maxtime, float speedMin, float stopRange);
    void AIStateManager();
    void pursueIntention();
    void MoveToIntendedTarget();
    void brakeToCaps();
    void NPCReact();
    void NPCBoundary();
    static void NPCBoundarySpeedLerp(float left, float right);
    void P2HortizontalControl();
    void P2GoRightControl();
    void P2GoLeftControl();
    void NPCVerticalReact();
    void NPCSpeedingVertical();
    void NPCElevated();
    void leaveSpeedingRun();
    void NPCJump();

    float fromLv4RisingDelay = 1;
    int NPCJumpCount = 0, NPCJumpHighIndex = 3;

    // CompanionLaws.cpp: how the computer steers star B sideways
    void NPCHorizontalReact();
    void Dance();
    void Repulsion() const;
    void Wind() const;
    void Attraction() const;
    void attractAfterHit();
    static void NPCFriction();
    void NPCNotGoingFar() const;
    void RunAway();
    void DarkAreaSeekingLight();
    void SpeedingSeekingLight();
    void HideBehindWhenBlow() const;
    void GoingToCenterTree() const;

    struct DarkAreaLight {
        Vec3 position;
        Ref<LightNode> script;
    };
    Timer danceDelayTimer{1}, runAwayColdDown{5}, hitAttractionRecoverTime{20};
    bool levelVIhasBeenHit = false;
    std::optional<std::vector<DarkAreaLight>> darkAreaLights;  ///< both are recorded on first use
    std::optional<std::vector<Vec3>> SpeedingLightsPos;

    // Stages.cpp
    void StageManager();
    void countAttempts();
    void awaitSpeedingRun();
    void UpDistManager();
    void ZDiffSetManager();

    int elevateCount = 0, elevateTryCount = 0;
    bool elevateCounted = false, elevateTryCounted = false;
    float speedingLvDelay = 31;
    float upDistSet = 20;
    float zDiffSet = 8;  ///< how far above star B star A wants to be

    // MeteorChapter.cpp: the hits, the fall, the revival and the death
    void LV6StageManager();
    void countAsteroidHits();
    void revive();
    Routine LV6Falling();
    Routine BTrRaise();
    Routine DeathDisolve();
    void EndFadeAndEnergyTransmission();
    void streamEnergy();

    int asteroidHitCount = 0;
    bool asteroidHitCounted = false, lv6FallCorountineStarted = false, becomeBig = false;
    float aRaiseSpeed = 0, bRaiseSpeed = 0;
    float reviveStartZpos = 0, becomeBigDelay = 10, lv6ReviveSpeedMaxMod = 1, deathBrightnessMod = 1;
    Timer fadeEnergyFlowTimer{0.01f};

    // Ending.cpp
    void EndStateManager();
    Object& EndStraightUpPoint();
    Object& TopPointTr();
    void EndUpSpeedManager();
    void beginMirrorCross();
    void MirrorCross();
    void PlayerCrossAuto() const;
    void NPCMirror();
    void EndingP2Control();
    void MirrorAxis();
    void EndSpeedAndDiffModManager();
    void climbTower();
    void drawToTowerTop();
    void shineOnTower();
    void EndLightingRangeExpand();
    void awaitCredits();
    Routine EndingToCredit();

    Ref<Object> _endStraightUpPoint, _topPointTr;
    float mirrorAxisX = 0, mirrorAxisXTarget = 0, axisModA = 0, zEndStart = 0, zEndTop = 0, mirrorOldSp = 0;
    float distMaxEndMod = 1, endAcMod = 1, endUpSpeedMaxMod = 1;
    bool endingSlowingDown = false;
    float endingSlowingDownUpSpeedOrigin = 0, endingSlowingDownTimer = 0;
    float endZoomTimer = 0, endLightRangeSpeed = 5;
    Timer mirrorSwitchTimer{10}, endBackToTitleTimer{20};

    // Interactions.cpp: mist, hits and boosts
    void InteractionManager();
    void FaintManager();
    void HitManager();
    void HitInitiator();
    void HitSetUp(int id);
    static void HitTerminator();
    void HitAutoRecover();
    /// Star B flies straight on for a moment before it turns to fetch star A.
    void beginRescue();
    void LoopSaveMentor();
    static void SaveMentor();
    void PlayerHitSpeedMod();
    static void MySlowModManager();
    void SpeedingLightBoostManager();
    void BoostSpeed(int i);
    void SpeedingHorizontalModManager();
    void TrailBoostInstance();
    static void PlayerReviveHitSpeedManager();

    static inline bool reviveATrHit = false;
    bool isFaint = false;
    Timer faintTime{3}, loopSaveTimer;
    PerStar<Ref<Object>> haloTr;
    PerStar<Timer> hitTime{Timer(1.5f), Timer(3)}, boostTimer{Timer(0.5f), Timer(0.5f)};
    float aHitSpeedMod = 1, bHitSpeedMod = 1, speedingHorizontalMod = 1;

    // Brightness.cpp
    void BrightnessSetUp();
    void AssignBrightnessHolders(int i, Object& star);
    void MirrorColorSetUp();
    void BrightnessManager();
    void BrightnessModManager();
    void BrightnessControlResponse();
    void glimmerAsPhantom();
    void BrightnessControlResponse2P();
    void HeartBeat();
    void HitBrightness();
    void BrightnessRender();
    void ParticleEmissionRateChange();
    void CoreBrightnessManager();
    void ReviveHitBrightness();

    /// What a star or a reflection is drawn with.
    struct StarParts {
        /// Each part keeps its own alpha.
        void ChangeColor(Color color) const;

        Ref<ParticleSystem> sparkPar, shortTrailPar, hitSparkPar, trailPar;
        Ref<SpriteRenderer> coreWhiteSprtRdr, skeletonRdr, starShapeRdr, starShapeLitRdr, cloudTexture;
        Ref<TrailRenderer> trailRdr;
        std::vector<Ref<MeshRenderer>> ringMeshRdrs;
        float shortTrailParEmissionRate = 0, trailParEmissionRate = 0;
    };
    /// How many of `parts` are in sight: the stars, and perhaps their reflections.
    int shownCount() const { return showReflection ? 4 : 2; }
    static constexpr int starOf(int part) { return part % 2; }

    std::array<StarParts, 4> parts;
    float aBrightness = 1, bBrightness = 1, aCoreBrightness = 1;
    static constexpr float bCoreBrightness = 1;
    float aParticleMod = 0, bParticleMod = 0, brightnessHeartBeatMod = 0, heartBeatPhase = 0;
    float controlBrightnessMod2P = 1, phantomControlBrightnessAddition = 0;
    float faintBrightnessMod = 1, reviveHitBrightnessMod = 1, ringsBrightnessMod = 0, bEnergyBrightnessMod = 0;
    PerStar<float> hitBrightnessMod{1, 1};
    Timer controlReleasedTimer{0.1f}, controlReleasedTimer2P{0.1f};

    // Expression.cpp: pulses, trails and colours
    void ExpressionManager();
    void EmitEnergy();
    void sendPulse();
    void TrailManager(bool imediate);
    void ChangeTrail(bool imediate);
    static int trailStage();
    void ColorManager();
    void DefaultColoManager();
    void motionBlurManager();
    void SnowLevelParticleChange();

    /// Seconds, by how far the journey has come: star A's trail passes to star B.
    static constexpr float trailLife[2][8] = {{8, 8, 8, 6, 4, 3, 1, 0}, {0.5f, 1, 2, 6, 7, 8, 9, 9}};
    PerStar<float> currentTrailLife{trailLife[a][0], trailLife[b][0]};
    float trailLifeMode = 1;
    PerStar<Color> colorCurrent{};
    Color quietSnowLevelDefualtColor = white;
    bool energyTransitAlready = false;
    Timer energyRefillTimer{5};
    Ref<MotionBlur> motionBlurScript;
    float motionBlurAmount = 0;
};

}  // namespace lirrow
