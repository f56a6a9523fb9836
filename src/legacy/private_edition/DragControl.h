#pragma once

#include "legacy/controllers/EarlierController.h"

namespace lirrow {

/// The private edition's controller. Twice the companion is lost, and a new one waits ahead for star A to touch it.
/// How far that story has come is told by the flags of `Global`.
class DragControl : public EarlierController {
public:
    DragControl();

    /// The bounds may come in either order.
    static float LimitValue(float val, float min, float max);

private:
    void onStart() override;
    void onFrame() override;
    void ControlA();
    void Fly();
    void landOnFloors();
    void AI();
    void pushB();
    void replaceFirstCompanion();
    void SecondCompanion();
    void ThirdCompanion();
    void park();
    void placeB(float x, float z, float scale);
    /// Star A's touch ends a new companion's wait.
    void joinOnTouch(bool& waits, bool& joined) const;

    static constexpr float upSpeedMax = 10, upAc = 15, jumpSpeed = 5;
    Ref<Object> bSparkTr;
    float upSpeed = -upSpeedMax;
    bool checkpoint = false, checkpoint2 = false, checkpoint3 = false;  ///< star A has been above that floor
    float fallbehind = 0;                                               ///< of the third companion, in height
    Vec3 temp;  ///< where star A was shortly before the last floor
    bool recordtemp = false;
};

}  // namespace lirrow
