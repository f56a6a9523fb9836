#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A streak that leaves a star in any direction, bends downwind and fades.
class WindTrailMove : public Behaviour {
    void onStart() override;
    void onFrame() override;

    float sp = 30, rsp = 5, lifeSpan = 0.1f, alpha = 0.2f;
    Vec3 targetPos;
};

/// The particles of the top blow. They fade away after the blizzard.
class TopWindStrong : public Behaviour {
    void onFrame() override;

    float alpha = 1;
};

/// Slides its mesh's picture along.
class windTextureWrap : public Behaviour {
public:
    float sp = 0.01f;

private:
    void onFrame() override;

    float offset = 0;
};

/// A set of wind decorations that stops turning and fades away after the blizzard.
class WindZoneEffect : public Behaviour {
public:
    bool fade = false;

private:
    struct Piece {
        Ref<Renderer> renderer;
        float alpha;
    };

    void onStart() override;
    void onFrame() override;

    std::vector<Piece> pieces;
    float alphaMod = 1;
};

/// Darkens the view while the blizzard lasts.
class SnowNightMask : public Behaviour {
    void onStart() override;
    void onFrame() override;

    float alpha = 0;
};

}  // namespace lirrow
