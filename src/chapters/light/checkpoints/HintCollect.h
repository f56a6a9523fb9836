#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A light on the screen's edge that points to the nearest star still to be collected, while that is out of view.
class HintCollect : public Behaviour {
public:
    static constexpr const char* objectName = "DircectionHintBeam";

    Ref<Object> myplayer;  ///< the star that it points from
    Ref<SpriteRenderer> mylens;
    Ref<Object> starParent;

private:
    void onStart() override;
    void onFrame() override;
    Ref<Object> NearestStar() const;
    void StandOnEdgeToward(Vec3 star);
    void Show();
    void Hide();

    static constexpr float searchRange = 10000, viewDepth = 50, turnSpeed = 10;
    std::vector<Ref<Object>> stars;
    float hintalpha = 0;
};

}  // namespace lirrow
