#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"

namespace lirrow {

/// A band through points that faces the camera. Its picture runs along it from left to right.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool inWorldSpace = true;
    float startWidth = 1, endWidth = 1;
    Color startColor = white, endColor = white;

private:
    Bounds bounds() const override;
    void draw(Painter& painter, const View& view) const override;
    Vec3 sortingPoint() const override;
    Vec3 inWorld(Vec3 point) const { return inWorldSpace ? point : object().toWorld(point); }
};

/// A band along the way that its object has come. Deactivating the object wipes it.
class TrailRenderer : public Renderer {
public:
    float time = 1;  ///< game seconds that a point lasts; 0 or less wipes the trail
    float pointSpacing = 0.3f;
    Curve width{{0, 1}, {1, 0}};                          ///< from the head, 0, to the tail, 1
    Gradient color{{0, white}, {1, white.withAlpha(0)}};  ///< likewise

    void clear() { marks_.clear(); }

    /// For the engine.
    static void advanceAll();

private:
    struct Mark {
        Vec3 position;
        float madeAt;
    };

    void onEnable() override;
    void onDisable() override;
    void advance();
    Bounds bounds() const override;
    void draw(Painter& painter, const View& view) const override;

    static inline Roster<TrailRenderer> trails_;
    Seat trailSeat_;
    std::vector<Mark> marks_;  ///< oldest first
};

}  // namespace lirrow
