/*
 * Plays the two kinds of building puzzle, charged symbols and a star to chase, and lights what
 * follows from them. The chased star reports through its `lightened` flag, which the puzzle on its
 * parent reads. Both kinds end in `lightened`, which is copied to `Lv3SubLevelStatus` for the
 * sub-level to count. The fades advance by one frame's time per call, so they rely on being called
 * every frame.
 */
#include "chapters/light/city/SymbolPuzzles.h"

#include "chapters/light/Delay.h"
#include "chapters/light/charged_stars/SymbolStars.h"
#include "chapters/light/city/SubLevels.h"
#include "chapters/light/towers/SymbolStars.h"
#include "core/camera/CameraManager.h"

namespace lirrow {
namespace {

SpriteRenderer& flashOf(const Object& building) { return building.child("Ulightup").get<SpriteRenderer>(); }

}  // namespace

// Callers repeat this every frame while the symbol is complete; `hasZoomed` is their own flag, so
// each of them zooms out once.
void celebrateSymbol(Ref<Object> myStar, bool& hasZoomed) {
    if (!std::exchange(hasZoomed, true)) CameraManager::ZoomOut(6);
    if (myStar) myStar->get<FallenStarAuto>().Archactivated = true;
}

void Lv3SubLevelActivated::setinvisible(Object& Target, bool status) {
    for (SpriteRenderer& sprite : Target.getAllInChildren<SpriteRenderer>()) {
        if (status) {
            sprite.color = white.withAlpha(0);
        } else if (sprite.color.a < revealedAlpha) {
            sprite.color.a += Time::delta();
        }
    }
}

void Lv3SubLevelActivated::onStart() {
    activated = false;
    if (DrawLineStar) return;
    if (nextSymbol) {
        setinvisible(nextSymbol, true);
        nextSymbol->setActive(false);
    }
    if (nextTop) {
        auto& top = nextTop->get<SpriteRenderer>();
        top.setEnabled(false);
        top.color = white.withAlpha(0);
    }
}

void Lv3SubLevelActivated::onFrame() {
    // Copied before this frame's update, so the sub-level sees the result a frame later.
    object().get<Lv3SubLevelStatus>().InteractionFinished = lightened;
    DrawLineStar ? FollowDrawing() : FollowSymbol();
}

void Lv3SubLevelActivated::FollowDrawing() {
    lightened |= object().child("SymbolDrawingStar").get<Lv3SymbolDrawingStar>().lightened;
    // The delay is tested last, so it is not consulted until the symbol is drawn and there is
    // something to light.
    if (!nextLightUp || !lightened || !hasRunOut(waitstarTime)) return;
    SpriteRenderer& glow = flashOf(nextLightUp);
    glow.color = white.withAlpha(LightUpAlpha);
    if (LightUpAlpha >= 1) {
        glow.setPicture(original);
    } else if (glow.picture() != original) {
        LightUpAlpha += Time::delta();
    }
}

void Lv3SubLevelActivated::FollowSymbol() {
    if (object().child("Symbol").isActive()) activated = SymbolParamidStar::AllCharged(object());
    if (activated) {
        celebrateSymbol(myStar, hasZoomed);
        // Once set, the lighting carries on even if the stars do not stay charged.
        if (hasRunOut(waitstarTime)) beginlight = true;
    }
    if (beginlight) {
        RevealNext();
        if (Pyramid) {
            lightened = true;
        } else {
            Flash();
        }
    }
    if (object().get<SpriteRenderer>().picture() == original) EndFlash();
}

void Lv3SubLevelActivated::EndFlash() {
    if (lightAlpha <= 0) {
        lightened = true;
    } else {
        // `Flash` still adds one delta in the same frame once the alpha is below its peak, so
        // taking two gives a net fall of one. From 0.8 the flash fades in about 0.8 s.
        lightAlpha -= 2 * Time::delta();
    }
}

void Lv3SubLevelActivated::Flash() {
    flashOf(object()).color = white.withAlpha(lightAlpha);
    if (lightAlpha < flashPeak) {
        lightAlpha += Time::delta();
    } else {
        object().get<SpriteRenderer>().setPicture(original);
    }
}

void Lv3SubLevelActivated::RevealNext() const {
    if (nextSymbol) setinvisible(nextSymbol->setActive(true), false);
    if (!nextTop) return;
    auto& top = nextTop->get<SpriteRenderer>();
    top.setEnabled(true);
    if (top.color.a < 1) top.color.a += Time::delta();
}

void Lv3SymbolDrawingStar::onStart() {
    playerTr = findStars();
    if (!Drawpoints.empty()) object().setPosition(Drawpoints.front()->position());
}

void Lv3SymbolDrawingStar::onFrame() {
    if (Drawpoints.empty()) return;
    object().get<ParticleSystem>().emitting = eitherIsNear(playerTr, object(), sparkleRange);
    if (!Escaping && eitherIsNear(playerTr, object(), chargeRange)) BeginEscape();
    if (Escaping) Escape();
    // Tested after `Escape`, so landing on the last point counts in the same frame.
    SymbolActivated |= !Escaping && i + 1 == Drawpoints.size();
    if (SymbolActivated) LightUp();
}

void Lv3SymbolDrawingStar::BeginEscape() {
    // Must be read before `i` moves on: the flight runs from the old point to the new one.
    originalPosition = Drawpoints[i]->position();
    startTime = Time::now();
    i = std::min(i + 1, Drawpoints.size() - 1);
    Escaping = true;
}

void Lv3SymbolDrawingStar::Escape() {
    // Read again each frame, so the flight follows a point that moves. At speed 30, a flight of 60
    // units is half done after 1 s.
    const Vec3 goal = Drawpoints[i]->position();
    const float FracJourney = progress(0, distance(originalPosition, goal), (Time::now() - startTime) * speed);
    object().setPosition(lerp(originalPosition, goal, FracJourney));
    Escaping = FracJourney < 1;
}

void Lv3SymbolDrawingStar::LightUp() {
    celebrateSymbol(myStar, hasZoomed);
    object().parent().child("LightUp").get<SpriteRenderer>().color = white.withAlpha(LightUpAlpha);
    if (LightUpAlpha < 1) {
        LightUpAlpha += Time::delta();
    } else {
        lightened = true;
    }
}

}  // namespace lirrow
