#pragma once

#include "chapters/light/charged_stars/ChargedStar.h"

// Pieces of the earlier levels. Some move by a step a frame, and so faster at higher frame rates.

namespace lirrow {

/// A charged star held in a dark cloud. Once the cloud has cleared it follows star B for good.
class ActiveFallenStar : public ChargedStar {
public:
    ActiveFallenStar();

    Ref<Object> activedarkcloud;

private:
    void onFrame() override;
    void Act() override;
    void Falling() override { FallToward(fallingDirection); }
    void MeetPair() override;
    bool IsCharged() const override { return rechargingTimer <= 0; }
    void EndHit() override;
    bool Boost() override { return true; }
};

/// Falls past the pair, again and again.
class MeteorScript : public Behaviour {
public:
    Ref<Object> myplayer1, myplayer2;

private:
    void onStart() override { direction = Random::play.between(-0.2f, 0.2f); }
    void onFrame() override;
    void recycle();

    float fallingspeed = 0, direction = 0;  ///< steps per frame, down and sideways
    bool startfall = false;
};

class MeteorCenter : public Behaviour {
    void onFrame() override { object().setPosition(object().parent().position()); }
};

/// Bobs until it is collected, and then sparkles, sounds and flies off upward.
class BobbingLight : public Behaviour {
protected:
    void onStart() override;
    virtual void rise();
    bool isWithin(float range, const Object& star) const {
        return distance(star.position(), object().position()) < range;
    }

private:
    void onFrame() override;
    /// Counts it, if the stars are near enough.
    virtual bool tryCollect() = 0;

    static constexpr float A = 0.3f, riseSpeedMax = 6, upAc = 0.1f;
    Vec3 originPos;
    float w = 3;
    float Risespeed = 0;  ///< step per frame
    bool rising = false;
};

/// Wants both stars near it at once.
class Collectable : public BobbingLight {
public:
    float collectDistance = 0;

private:
    void onStart() override;
    bool tryCollect() override;
    void rise() override;
    bool bothWithin(float range) const { return isWithin(range, myPlayer.at(0)) && isWithin(range, myPlayer.at(1)); }

    std::vector<Ref<Object>> myPlayer;
};

/// A cloud that stops forming once a star comes near.
class EraseCloud : public Behaviour {
public:
    Ref<Object> myPlayer1, myPlayer2;

private:
    void onFrame() override;
};

/// Goes along with the pair, above a certain height.
class Coloumn : public Behaviour {
public:
    Ref<Object> char1, char2;

private:
    void onFrame() override;
};

/// Slows time while the stars are close.
class CloseSlowTime : public Behaviour {
    void onFrame() override;
};

/// Vanishes when the earlier end sequence begins.
class BackgroundTurnDark : public Behaviour {
    void onFrame() override;
};

/// Does nothing; old scenes hold it.
class MouseControl : public Behaviour {};

}  // namespace lirrow
