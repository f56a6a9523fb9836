/*
 * Ends a level by loading another scene, or the same one again, on a touch or once a height is
 * passed.
 */
#include "menus/demo/Exits.h"

#include "core/effects/FadeEffect.h"
#include "core/flow/LoadLevelTransition.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace lirrow {

void abstractBoundary::onStart() { object().get<MeshRenderer>().setEnabled(false); }

void abstractBoundary::onTriggerEnter(Object& /*other*/) {
    Log::info("collision!");
    Scenes::load(Scenes::current());
}

void Ending::onFrame() {
    if (cameraTr->z() > object().z() - fadeDistance && FadeEffect::fadeIn) FadeEffect::FadeOut(2, 0);
    if (cameraTr->z() > object().z()) Scenes::load(Scenes::indexOf("Start").value());
}

void EndAndBackToMainScenePlaceHolder::onFrame() {
    // Stays set once the star has passed, even if it sinks again. With a fadeTime of 3 the picture
    // is opaque after 3 seconds, and the scene changes after 6.
    isActivated |= bTr->z() > object().z();
    if (isActivated) alphaFadeValue += Time::delta() / fadeTime;
    if (alphaFadeValue > 2) Scenes::load(LevelIndex::SPLASH_SCREEN);
}

void EndAndBackToMainScenePlaceHolder::onDrawScreen() {
    if (isActivated) Screen::drawPicture(Screen::whole(), fadeTexture, white.withAlpha(alphaFadeValue));
}

}  // namespace lirrow
