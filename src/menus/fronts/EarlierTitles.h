#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/title/TitleScreenManager.h"

// Two title controllers that `TitleScreenManager` superseded. Both lead to the scene that is defined after theirs.

namespace lirrow {

/// At any key the night deepens, the camera closes in while the tower goes out, and its star hops off and falls.
class TitleScreenManager_2 : public Behaviour {
public:
    enum class STATE { NONE, FADE, ZOOMIN, FALL };

    STATE myState = STATE::NONE;
    Ref<Object> aTr;
    Ref<SpriteRenderer> blackOverlay;
    std::vector<Ref<SpriteRenderer>> fadingSprites;  ///< the sky's stars, the lights and the tower
    float lerpRate = 0.02f;

private:
    void onFrame() override;
    void Enter(STATE state);
    void Darken();
    void ZoomIn();
    void Fall();
    void EaseCamera() const;

    static constexpr float fadeLength = 8, zoomLength = 10, hopLength = 1, fadeOutAt = 3, leaveAt = 6;
    static constexpr float cameraHeight = 30;
    float timer = 0, overlayAlpha = 0.2f, zSpeed = 0;
};

/// Started by a menu: the sky's stars go out and the title star falls.
class TitleScreenManager_3 : public Behaviour, public TitleLists {
public:
    bool gameStarted = false;
    bool startFast = false;
    float fadeOutTime = 2;
    float lerpRate = 0.02f;
    std::vector<Ref<SpriteRenderer>> starSprites;

    void Activate();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    Routine StartFast();
    Routine FullAnimation();
    Routine FadeOut();

    static constexpr float secondsBeforeFade = 8, fallLength = 10, cameraHeight = 150;
    Ref<Object> starTr;
    bool isFalling = false;
    float zSpeed = 0;
};

}  // namespace lirrow
