#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The prototype's music, by star A's height and the earlier end sequence. It enables and disables the sources of its
/// children "Fly1", "Fly2", "Rough", "Rebirth" and "Death", which play when they are enabled.
class audioManager : public Behaviour {
public:
    Ref<Object> myplayer1, myplayer2;

    /// After so long, the second plays in place of the first.
    Routine MusicOver(Ref<AudioSource> Clip1, Ref<AudioSource> Clip2, float length);
    void startFly2() { Fly2->setEnabled(true); }

private:
    /// A change of tracks that is started only as its condition begins to hold.
    enum Change { Fly1ToFly2, Fly2ToRough, RoughToFly2, Fly1ToRough, RoughToRebirth, Count };

    void onStart() override;
    void onFrame() override;
    void changeWhen(Change change, bool holds, AudioSource& from, AudioSource& to, float delay);
    void playRoughStretch();
    void playCalm();
    void playSnow();
    void playFinal();
    void playEndSequence();

    Ref<AudioSource> Fly1, Fly2, Rough, Rebirth, Death;
    bool startFly1 = false, startRough = false, Calm = false, EnterSnow = false, EnterFinal = false;
    std::array<bool, Count> held{};
};

/// The weather of one prototype level, through its object's source: a thunder clap, then rain or night.
class SoundManager : public Behaviour {
public:
    Clip night, rain, thunder;
    Ref<Object> myplayer1;

private:
    void onFrame() override;
    void followThunder(AudioSource& source, float height);
    static void loop(AudioSource& source, Clip clip);

    bool thunderonce = false, wasAboveRain = false;
};

}  // namespace lirrow
