#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace lirrow {

/// On a star's core: a glow on the side that the star steers to.
class CoreTilting : public Behaviour {
public:
    Ref<SpriteRenderer> leftRdr, rightRdr;
    bool is2P = false;  ///< this is star B

private:
    void onStart() override;
    void onFrame() override;
    void glow(SpriteRenderer& side, float& alpha, bool steering) const;

    Ref<SpriteRenderer> myRdr;
    float alphaLeft = 0, alphaRight = 0;
    float bXsp = 0;
};

/// Spins a star's skeleton, if wanted the faster the livelier the star is.
class SkeletonRotate : public Behaviour {
public:
    bool speedChangingAsExpression = false;
    bool is2P = false;     ///< this is star B
    float speed = 80;      ///< degrees per second
    bool rotateX = false;  ///< backward about its z axis, instead of forward about y

private:
    void onFrame() override;
    float wantedSpeedMod() const;

    float speedMod = 1;
};

/// A glow that has the colour of one sprite and lives and dies with another.
class StarHalo : public Behaviour {
public:
    Ref<SpriteRenderer> hue, life;
    float strength = 1;
    bool whitens = false;  ///< adds only the white that a cold colour lacks

private:
    void onAfterFrame() override;
};

/// Keeps both stars on the play plane.
class FixCharYPos : public Behaviour {
private:
    void onStart() override;
    void onFrame() override;

    Ref<Object> aTr, bTr;
};

}  // namespace lirrow
