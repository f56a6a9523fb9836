#pragma once

#include "engine/math/Curve.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The sky's colours at some heights. The sky blends between the nearest two of all loaded scenes.
class SkyColors : public Behaviour {
public:
    struct Key {
        float z;          ///< the camera's
        Gradient colors;  ///< from the bottom of the view, 0, to its top, 1
    };
    std::vector<Key> keys;

private:
    friend class Sky;
    void onEnable() override { all.join(*this, seat); }
    void onDisable() override { all.leave(seat); }
    void onStart() override;

    static inline Roster<SkyColors> all;
    Seat seat;
};

/// The gradient behind everything. The first `SkyColors` of a scene hangs it before the main camera.
class Sky : public Behaviour, public OnePerScene<Sky> {
    void onCreate() override;
    void onStart() override;
    void onAfterFrame() override;

    Ref<MeshRenderer> renderer;
};

/// A picture tiled over a plane at its object's y, wherever the camera looks. It never shows an edge.
class Backdrop : public Behaviour {
public:
    Vec2 tileSize{100, 100};
    bool isBand = false;  ///< one row of tiles that stands on the object's z
    Vec2 drift;           ///< units per second, in x and z
    Gradient colorAt;     ///< by the camera's z; this is how it fades in and out
    float opacity = 1;

private:
    void onCreate() override;
    void onAfterFrame() override;
    void cover(Rect area, Color color);

    Ref<MeshRenderer> renderer;
    Vec2 drifted;
};

}  // namespace lirrow
