#pragma once

#include "chapters/light/charged_stars/ChargedStar.h"

namespace lirrow {

/// A charged star that deals with the earlier controller's flags, so its hits mean nothing to `CharacterManager`.
class EarlierStar : public ShiningStar {
protected:
    void EndHit() override;
    void Lift() override;

    /// In the earlier ending the pair rises fast, so it is caught from farther away.
    void WidenCatchInEnding();
    /// In that ending, every star that star B passes is charged.
    void ChargeIfPassedInEnding();
    bool IsChargedByPair() const;

private:
    static constexpr float catchUpRangeEnd = 30;
};

/// A charged star that may wait, hidden, for a symbol to be completed, or in a bubble for that to break.
/// Its object carries an audio source, which is switched on as it appears.
class SymbolStar : public EarlierStar {
public:
    bool notFollow = false;      ///< rises as soon as it is charged
    bool ArchitechStar = false;  ///< hidden, and deaf to the pair
    bool Archactivated = false;  ///< its symbol is complete
    bool bubbleStar = false;
    Ref<Object> mybubble;

protected:
    void onStart() override;
    void AwaitCharge() override;

private:
    void ToRecharging() override;
    bool RisesAtOnce() const override { return notFollow; }
    void LightDestination() override;
    void SetShown(bool shown);
};

/// The star of a building's symbol, or of a bubble. It finds the two stars by itself.
class FallenStarAuto : public SymbolStar {
public:
    FallenStarAuto();

private:
    void onStart() override;
    void Act() override;
    void AwaitCharge() override;
    void MeetPair() override;
    void CaughtBoth() override;
};

/// A symbol's star that neither falls nor follows: charged, it rises or stays lit where it is.
class SymbolActivateStar : public SymbolStar {
    void Act() override;
    void ResetFallingSpeedAndDirection() override {}
    void Falling() override {}
};

/// A grey star for a constellation, charged by a light tower, at once, or by the pair.
class InteractStar : public EarlierStar {
public:
    bool lighthouseStar = false;
    Ref<Object> mylighthouse;
    bool GenerateStar = false;  ///< charges in its first frame
    bool isBackground = false;  ///< rises as soon as it is charged

private:
    void onStart() override;
    void Act() override;
    void AwaitCharge() override;
    void MeetPair() override;
    bool IsCharged() const override { return rechargingTimer <= 0; }
    void BrightenWithCharge() override;
    bool RisesAtOnce() const override { return isBackground; }
    void TakeOff() override;
    void LightDestination() override;
};

}  // namespace lirrow
