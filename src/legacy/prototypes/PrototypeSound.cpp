/*
 * Turns star A's height into sound, once a frame. The music side first updates its stage flags,
 * and then one method for each stage switches sources, fades them or starts a delayed swap; each
 * method sees what the earlier ones set in the same frame, so their order matters. The swaps are
 * routines that wait beside the frame method. The weather side has a single source and uses its
 * current clip as its state.
 */
#include "legacy/prototypes/PrototypeSound.h"

#include "chapters/late/credits/CreditWays.h"
#include "core/audio/Fades.h"
#include "core/shared_state/EarlierFlags.h"

namespace lirrow {
namespace {

using EndState = EarlierFlags::EndState;

// Where the stretches of the music begin
constexpr float roughFrom = 200, calmFrom = 520, snowFrom = 650, finalFrom = 1500;
// And those of the weather
constexpr float thunderAt = 179, rainFrom = 200, rainEasesFrom = 600, nightFrom = 1000;
constexpr float faintWeather = 0.02f, nightVolume = 0.2f;

bool isAt(EndState state) { return EarlierFlags::myEndState == state; }
// Both ends are excluded, so a height of exactly 520 is in neither the rough nor the calm stretch.
bool between(float low, float height, float high) { return low < height && height < high; }

}  // namespace

void audioManager::onStart() {
    const auto track = [this](const char* name) -> AudioSource& { return object().child(name).get<AudioSource>(); };
    std::tie(Fly1, Fly2, Rough, Rebirth, Death) =
        std::tie(track("Fly1"), track("Fly2"), track("Rough"), track("Rebirth"), track("Death"));
    // The object's own source may be missing, hence the check. "Death" is not switched off here;
    // it gets full volume, from which the fall sequence lowers it.
    for (const auto source : {object().find<AudioSource>(), Fly1, Fly2, Rebirth, Rough}) {
        if (source) source->setEnabled(false);
    }
    Death->setVolume(1);
}

// The sources are taken by value, so that the routine still holds them after the wait. The
// condition that started the swap is not looked at again.
Routine audioManager::MusicOver(Ref<AudioSource> Clip1, Ref<AudioSource> Clip2, float length) {
    co_await seconds(length);
    Clip1->setEnabled(false);
    Clip2->setEnabled(true);
}

void audioManager::changeWhen(Change change, bool holds, AudioSource& from, AudioSource& to, float delay) {
    // Stores the new state and compares it with the old one. If the condition runs false, true,
    // true, false, true, a swap starts on the second and the fifth frame.
    if (!std::exchange(held[change], holds) && holds) start(MusicOver(from, to, delay));
}

void audioManager::onFrame() {
    const float height = myplayer1->z();
    const bool close = std::abs(myplayer1->x() - myplayer2->x()) < 5;
    // startRough is never cleared, so sinking below 200 again does not bring back the opening.
    if (!startRough && close && height < roughFrom && isAt(EndState::NONE)) startFly1 = true;
    if (startFly1 && !Calm) {
        Fly1->setEnabled(true);
        Fly1->loops = true;
    }

    if (between(roughFrom, height, calmFrom) && !EnterSnow && !Calm) {
        startFly1 = false;
        startRough = true;
    }
    playRoughStretch();

    // Unlike the other stages this one is worked out afresh each frame. The test for the rough
    // stretch above still sees the value of the frame before.
    Calm = between(calmFrom, height, snowFrom);
    if (Calm) playCalm();

    if (between(snowFrom, height, finalFrom)) EnterSnow = true;
    if (EnterSnow && isAt(EndState::NONE)) playSnow();

    if (height > finalFrom && isAt(EndState::NONE)) {
        EnterSnow = false;
        EnterFinal = true;
    }
    playFinal();
    playEndSequence();
}

/// After the first flight has faded, "Fly2" and "Rough" take turns.
void audioManager::playRoughStretch() {
    // At most one of the three conditions holds at a time. Each swap ends its own condition and
    // begins the next, which makes changeWhen ready for another turn: Fly1 gives way after 5
    // seconds, and then Fly2 and Rough each last one clip.
    const bool rough = startRough && !EnterSnow && !Calm;
    const bool first = rough && Fly1->enabled(), second = rough && !first && Fly2->enabled();
    changeWhen(Fly1ToFly2, first, Fly1, Fly2, 5);
    changeWhen(Fly2ToRough, second, Fly2, Rough, Fly2->clip.length());
    changeWhen(RoughToFly2, rough && !first && !second && Rough->enabled(), Rough, Fly2, Rough->clip.length());
    if (first) fadeDown(Fly1, 0, 10);
}

void audioManager::playCalm() {
    if (Fly2->enabled()) fadeDown(Fly2, 0, 20);
    if (Fly2->enabled() || Rough->enabled()) fadeDown(Rough, 0, 20);
}

// The track that is still on fades to silence first, and only then gives way to Fly1. Once Fly2
// and Rough are both off, Fly1 is held at 0.2.
void audioManager::playSnow() {
    AudioSource& last = Fly2->enabled() ? Fly2 : Rough;
    if (last.enabled() && last.volume() > 0) return fadeDown(last, 0, 10);
    if (!last.enabled()) Fly1->setVolume(0.2f);
    last.setEnabled(false);
    Fly1->setEnabled(true);
}

void audioManager::playFinal() {
    // This has to come before the return, because changeWhen must also see EnterFinal become false
    // to notice a second entry.
    changeWhen(Fly1ToRough, EnterFinal, Fly1, Rough, 10);
    if (!EnterFinal) return;
    if (Rough->volume() <= 0.5f) fadeUp(Rough, 1, 10);
    Fly2->setEnabled(false);
}

void audioManager::playEndSequence() {
    if (isAt(EndState::FALL)) {
        EnterFinal = false;
        for (const auto source : {Rough, Fly2}) fadeDown(source, 0, 10);
        Fly1->setEnabled(false);
        Fly1->setVolume(0);
        fadeDown(Death, 0, 15);
        Death->setEnabled(true);
    }
    changeWhen(RoughToRebirth, isAt(EndState::RISING), Rough, Rebirth, 0.005f);
    if (isAt(EndState::RISING)) {
        for (const auto source : {Fly2, Fly1, Death}) source->setEnabled(false);
    }
    if (EndGame::gameEnd) fadeDown(Rebirth, 0, 20);
}

void SoundManager::onFrame() {
    auto& source = object().get<AudioSource>();
    const float height = myplayer1->z();
    // The first call of followThunder plays the clap. The next one comes when the clap has ended,
    // and chooses what follows by height.
    if (height > thunderAt && !thunderonce) source.clip = thunder;
    if (source.clip == thunder && !source.isPlaying()) followThunder(source, height);

    // The right side reads the value that the exchange has just stored, so this holds only on the
    // frame in which the star rises past 1000.
    if (!std::exchange(wasAboveRain, height > nightFrom) && wasAboveRain) {
        source.setVolume(faintWeather);
        loop(source, night);
    }
    if (between(rainEasesFrom, height, nightFrom)) fadeDown(source, 0, 20);
    // Gains 0.05 a second, so the way from 0.02 to 0.2 takes about 3.6 seconds.
    if (height > nightFrom)
        source.setVolume(source.volume() < nightVolume ? source.volume() + Time::delta() / 20 : nightVolume);
}

void SoundManager::followThunder(AudioSource& source, float height) {
    if (!std::exchange(thunderonce, true)) {
        source.loops = false;
        source.play();
    } else if (height < rainFrom) {
        loop(source, night);
    } else if (between(rainFrom, height, nightFrom)) {
        source.setVolume(faintWeather);
        loop(source, rain);
    }
}

void SoundManager::loop(AudioSource& source, Clip clip) {
    source.clip = clip;
    source.loops = true;
    source.play();
}

}  // namespace lirrow
