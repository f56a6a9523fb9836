#pragma once

#include "chapters/light/checkpoints/Constellation.h"
#include "core/shared_state/EarlierFlags.h"

namespace lirrow {

/// A height the pair keeps: once activated, both stars are lifted back to it after a fall.
class CheckPointNew : public Behaviour {
public:
    bool isActivated = false;
    bool selfActivating = false;  ///< activates when both stars come near from below
    bool autoZoom = true;

private:
    void onStart() override;
    void onFrame() override;

    static constexpr float activatingZoffSet = 90, zoomOutTime = 20;
    Ref<Object> aTr, bTr;
    bool hasZoomed = false;
};

/// For the earlier controllers: a ceiling until its constellation is lit, and a floor from then on.
/// Its children are "Cloud_dark_huge", "FloatingCloud" and "StarSeaRising".
class constellationCheckpoint : public Behaviour, public ConstellationLimits {
public:
    Ref<Object> bTr, conTr;
    bool isSoftGating = false;  ///< also opens when star B passes it

private:
    void onStart() override;
    void onFrame() override;
    void Open();

    static constexpr float zoomOutTime = 10;
    Ref<wholeConstellationIgnite> conScript;
    bool isActivated = false;
};

/// For the earlier controllers: a floor of cloud, its child "FloatingCloud", that forms as star B comes near.
class FloatingCheckPoint : public Behaviour, public FloatingFloor {
public:
    Ref<Object> bTr;

private:
    void onStart() override;
    void onFrame() override;

    static constexpr float triggerZPosMod = 30, zoomOutTime = 10;
    bool isActivated = false;
};

}  // namespace lirrow
