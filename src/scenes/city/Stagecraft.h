#pragma once

#include "chapters/light/checkpoints/Checkpoints.h"
#include "chapters/light/city/Lights.h"
#include "engine/math/Curve.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow::city {

// The city's stage machinery: it dresses the puzzles and shows the way to them.

/// Moves in depth with the dive, from outside its container.
class DiveFollower : public Behaviour {
public:
    Ref<Object> dive;
    float ratio = 1;
    float nearest = infinity;  ///< the y at which it stops

private:
    void onStart() override { homeY = object().y(); }
    void onAfterFrame() override { object().setY(std::min(homeY + ratio * dive->y(), nearest)); }

    float homeY = 0;
};

/// Tints everything under it, as air would: by its own y, and by the camera's height.
class Veil : public Behaviour {
public:
    Gradient byDepth{{0, white}};
    Curve byHeight{{0, 1}};

private:
    void onAfterFrame() override;

    std::optional<Color> shown;
};

/// One sub-level as the player meets it. When the dive brings it up, it gives the pair a floor and starts the pieces
/// that guide the companion there. Complete, it stops them and is shown whole.
class District : public Behaviour {
public:
    /// The first lamp that waits in the district on the play plane, if there is one.
    static Ref<Lights> nextLamp();

    std::vector<Ref<Lights>> route;      ///< from the bottom up
    std::vector<Ref<Behaviour>> guides;  ///< of the companion
    Ref<CheckPointNew> floor;

private:
    void onStart() override { start(Play()); }
    Routine Play();
    void ShowWhole() const;
    bool isOnStage() const { return std::abs(object().y()) < stageDepth; }
    bool isComplete() const;

    static constexpr float stageDepth = 25;
};

/// A sprite that follows a lamp: unseen, then throbbing while that waits, then steady.
class LampGlow : public Behaviour {
public:
    Ref<Lights> lamp;
    float waiting = 0, lit = 1;  ///< alphas
    float speed = 2;

private:
    void onStart() override;
    void onFrame() override;

    Ref<SpriteRenderer> sprite;
    float level = 0;
};

/// A ring that keeps spreading from a waiting lamp, and a burst of its object's sparks when the lamp is lit.
class LampCall : public Behaviour {
public:
    Ref<Lights> lamp;

private:
    void onFrame() override;

    static constexpr float period = 1.7f;
    static constexpr int sparkCount = 36;
    float phase = 0;
    bool hasBurst = false;
};

/// Fills its masked sprite with light, as far up as the lamps are lit.
class Floodlight : public Behaviour {
public:
    std::vector<Ref<Lights>> lamps;

private:
    void onFrame() override;
};

/// Lights the lamp on its object for a puzzle that has no lamps of its own, so that map and music can follow that too.
class Kindling : public Behaviour {
public:
    std::function<bool()> isDue;

private:
    void onFrame() override;
};

/// A sprite beside the pair that points to the next lamp whenever that is not close by.
class LampPointer : public Behaviour {
    void onAfterFrame() override;

    static constexpr float plainSight = 30, orbit = 13;
    Vec3 heading = zAxis;
    float alpha = 0;
};

/// Stays at one place in the view.
class ViewAnchor : public Behaviour {
public:
    Vec3 place;  ///< as `Camera::viewportToWorld` takes it

private:
    void onAfterFrame() override { object().setPosition(Utility::cam()->viewportToWorld(place)); }
};

/// A bolt that shows now and then, and only as clearly as the cloud that is its parent.
class StormFlicker : public Behaviour {
    void onFrame() override;

    float wait = 0;
};

}  // namespace lirrow::city
