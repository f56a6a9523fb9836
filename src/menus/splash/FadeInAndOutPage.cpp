/*
 * Collects the sprites and texts below its object once, at the start, then sets their alpha from
 * alphaMod in every frame.
 */
#include "menus/splash/FadeInAndOutPage.h"

namespace lirrow {

void FadeInAndOutPage::onStart() {
    spriteRdrs = object().getAllInChildren<SpriteRenderer>();
    textMeshes = object().getAllInChildren<TextRenderer>();
}

void FadeInAndOutPage::onFrame() {
    for (const auto& sprite : spriteRdrs) sprite->color.a = SpriteAlphaMax * alphaMod;
    for (const auto& text : textMeshes) text->style.color = white.withAlpha(TextAlphaMax * alphaMod);
}

}  // namespace lirrow
