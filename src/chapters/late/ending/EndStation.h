#pragma once

#include "chapters/late/ending/EndingScenery.h"
#include "chapters/late/snow/pillars/PillarBeams.h"
#include "engine/render/SpriteRenderer.h"

namespace lirrow {

/// The station at the foot of the last tower. Its crystal shimmers until star B passes, and then lights both beams.
class EndStationManager : public InGamePiece {
public:
    enum class STATE { NONE, TOLIT, LIT };

    STATE myState = STATE::NONE;
    Ref<Object> crystalTr;
    Ref<EndPillarLineBeamState> downBeamScript, upBeamScript;
    float upBeamDelay = 5;
    float zAhead = 0;  ///< it lights when star B is this far below the crystal

private:
    void setUp() override { crystalRdr = crystalTr->get<SpriteRenderer>(); }
    void onFrame() override;
    void shimmer();
    Routine LitUpUpBeam();

    static constexpr float CRYSTAL_ALPHA_MAX = 0.5f;
    Ref<SpriteRenderer> crystalRdr;
    float crystalAlpha = 0, t = 0;
};

/// A part of a station that travels once the station is lit, speeding up for half of the way and braking for the rest.
class TransformEndStation : public Behaviour {
public:
    Vec3 moveDist;
    float SP_MAX = 20;
    float delay = 0;

private:
    void onStart() override;
    void onFrame() override;

    Ref<EndStationManager> myStationManager;
    float t = 0;  ///< the whole way's seconds
    float timer = 0, sp = 0;
};

/// A beacon that wakes when star B nears it or a sky star on it lights, and then slides out its mast.
/// It has the children "TransSymbol" and "Middle1" to "Middle3".
class ActiveTransformer : public Behaviour {
public:
    bool TransActivated = false;

private:
    void onStart() override;
    void onFrame() override;
    void slideOut();

    static constexpr float wakingRange = 150, TowerRisingSpeed = 5;
    static constexpr std::array middleTargetZ{-1.6f, 3.9f, 8.2f};
    Ref<SpriteRenderer> mySymbol;
    std::array<Ref<SpriteRenderer>, 3> myMiddles;
    float mySymbolAlpha = 0, originalHeight = 0;
};

}  // namespace lirrow
