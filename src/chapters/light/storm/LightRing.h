#pragma once

#include "chapters/light/towers/StarPair.h"

namespace lirrow {

/// A ring of light between the stars. In its cloud it holds while they keep together, and breaks falling stars.
class LightCircle : public Behaviour {
public:
    StarPair playerTr;
    float CircleRange = 0;  ///< the widest sideways gap at which it holds
    float Xdiff = 0;
    bool intoDarkCloud = false;
    bool outofrange = false;

private:
    void onStart() override;
    void onCollision(Object& other) override;
    void onFrame() override;

    static constexpr float vanishingGap = 5;
};

/// A dark cloud that the pair can cross under its ring of light, which shrinks meanwhile.
class DarkCloudCircle : public Behaviour {
public:
    Ref<Object> myCircle;     ///< carries the `LightCircle`
    float darkcloudTime = 0;  ///< how long the ring lasts
    bool isClear = false;

private:
    void onStart() override;
    void onTriggerStay(Object& other) override;
    void onTriggerExit(Object& other) override;
    void onFrame() override;
    void WearRing();

    float darkTimer = 0;
    Vec3 originalSize;
};

}  // namespace lirrow
