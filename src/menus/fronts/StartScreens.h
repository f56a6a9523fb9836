#pragma once

#include "core/pair/CharacterManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"

namespace lirrow {

/// One frame's share of the fade with which a start screen's music leaves.
void lowerMusic(AudioSource& music);
/// The whole of that fade.
Routine fadeMusic(Ref<AudioSource> music);

/// The show floor's start screen: any key leads on, once every key has been let go.
class ORVStart : public Behaviour {
public:
    bool startInstantly = false;  ///< into the game, not to the title

private:
    void onStart() override;
    void onFrame() override;
    void Activate();

    static constexpr float fadeTime = 2;
    float timer = fadeTime;
    bool canStarted = false, isActivated = false;
    Ref<AudioSource> music;
    SceneLoad load;
};

/// A start button that fades in, and waits for the screen to be let go before it takes a click.
class uGUI_Start : public Behaviour {
public:
    void StartTheGame();

private:
    void onStart() override;
    void onFrame() override;

    float timer = 1;
    bool canTouch = false;
};

/// A toggle that starts the game with its control scheme.
class uGUI_ControlScheme : public Behaviour {
public:
    CharacterManager::iOS_CONTROL_SCHEME controlScheme = CharacterManager::iOS_CONTROL_SCHEME::JOYSTICK;

    virtual void OnToggleOn();

private:
    void onFrame() override;

    bool called = false;
};

}  // namespace lirrow
