/*
 * Lights the two stars on their climb. The warmth round each star eases towards a size and alpha
 * picked from how close the pair is and whether it gusts, and fades once the blizzard is over. The
 * climb lights form a chain: star B's sets the static StartLight, and star A's can brighten only
 * while that is set.
 */
#include "chapters/late/snow/warmth/WarmLights.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"

namespace lirrow {

using namespace snow;
using Utility::Approach;

namespace {

bool starsSideBySide() { return std::abs(starA().x() - starB().x()) < CharacterManager::upDist; }

}  // namespace

void SnowCharWarmLightManager::onStart() {
    fallingMark = getObject("Circle3FallingMark").z();
    myRdr = object().get<SpriteRenderer>();
    myRdr->color.a = 0;
    myRdr->setEnabled(false);
    object().setLocalScale(0);
}

void SnowCharWarmLightManager::onFrame() {
    const bool climbing = inStage(STAGE::V) && starA().z() < fallingMark;
    // After the climb the renderer stays on until the alpha has run down to 0, so the fade is
    // seen.
    if (climbing || myAlpha == 0) myRdr->setEnabled(climbing);

    const bool calm = SnowWind::SnowBlizzardFinished;
    const Warmth wanted = climbing && !calm ? Wanted() : Warmth{};
    Approach(myAlpha, wanted.alpha, calm ? 0.01f : ALPHA_SP);
    Approach(mySize, wanted.size, calm ? 0.01f : SIZE_SP);
    Flicker();
    // Added only for display, so the flicker never builds up in myAlpha or mySize.
    myRdr->color.a = myAlpha + flickering;
    object().setLocalScale(mySize + flickering);
}

SnowCharWarmLightManager::Warmth SnowCharWarmLightManager::Wanted() const {
    if (!starsSideBySide() || !isWithin(starA(), starB(), range)) return {};
    // Star B's warmth is 7.5 in calm air against 5 for star A's, and 3 against 2 in a gust.
    const float scale = Char1 ? 1 : 1.5f;
    if (SnowLevelManager::Gusting()) return {WIN_SIZE_SET * scale, WIN_ALPHA_SET};
    return {MAX_SIZE_SET * scale, MAX_ALPHA};
}

void SnowCharWarmLightManager::Flicker() {
    if (!SnowLevelManager::Gusting()) {
        flickeringAlphaSet = 0;
    } else if (happens(5, Random::looks)) {
        flickeringAlphaSet = Random::looks.between(-FLICKER_ALPHA_MAX, FLICKER_ALPHA_MAX);
    }
    Approach(flickering, flickeringAlphaSet, 5);
}

void ClimbLight::onStart() {
    myRdr = object().get<SpriteRenderer>();
    myRdr->setEnabled(false);
    // Show() writes over the sprite's alpha each frame, so the scene's value must be kept first.
    originalAlpha = myRdr->color.a;
    EndPoint = getObject("CheckPoint_3").z() - 80;
}

void ClimbLight::Brighten() {
    myRdr->setEnabled(true);
    riseTo(myAlpha, originalAlpha, 0.5f);
}

void ClimbLight::Dim() {
    if (myAlpha <= 0) myRdr->setEnabled(false);
    fallTo(myAlpha, 0);
}

bool ClimbLight::AtEndPoint() const { return starB().z() >= EndPoint; }

void SnowLvStarLight::onStart() {
    ClimbLight::onStart();
    StartLight = false;
}

void SnowLvStarLight::onFrame() {
    Show();
    if (inStage(STAGE::V) && starB().z() - starA().z() > 50) {
        // A lead of more than 50 switches it on, and it stays on when star A catches up, until the
        // end point.
        StartLight = true;
    } else if (AtEndPoint()) {
        StartLight = false;
    }
    StartLight ? Brighten() : Dim();
}

void Char1SnowLight::onStart() {
    ClimbLight::onStart();
    Char2SnowLight = getObject("Char2SnowLight");
}

void Char1SnowLight::onFrame() {
    Show();
    if (AtEndPoint()) {
        Dim();
    } else if (SnowLvStarLight::StartLight && std::abs(starA().z() - starB().z()) < 10) {
        // Once the heights differ by 10 or more again, the alpha holds and does not fade.
        Brighten();
    }
    const float size = object().localScale().x;
    if (starsSideBySide()) {
        if (size < Char2SnowLight->localScale().x / 5) swell(object(), 0.5f);
    } else if (size > 0.5f) {
        swell(object(), -0.5f);
    }
}

void CharSnowLightCenter::onFrame() {
    Color& color = object().get<SpriteRenderer>().color;
    if (inStage(STAGE::V)) {
        // Takes the alpha too. Outside the stage only the alpha fades, and mySnowLight is not
        // read.
        color = mySnowLight->get<SpriteRenderer>().color;
    } else {
        fallTo(color.a, 0, 1 / 3.f);
    }
}

}  // namespace lirrow
