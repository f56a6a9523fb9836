/*
 * Brings the final station to life as star B climbs near. EndStationManager shimmers until the
 * star is close, then lights the lower beam at once and the upper one after a delay; its LIT state
 * also sets the TransformEndStation parts below it moving. ActiveTransformer works on its own,
 * waking its symbol, rising to its height and then sliding out its lengths.
 */
#include "chapters/late/ending/EndStation.h"

#include "core/Utility.h"

namespace lirrow {

void EndStationManager::onFrame() {
    if (myState == STATE::NONE) {
        shimmer();
    } else if (myState == STATE::TOLIT) {
        downBeamScript->myState = EndPillarLineBeamState::STATE::FULL;
        start(LitUpUpBeam());
        myState = STATE::LIT;
    } else {
        Utility::Approach(crystalAlpha, CRYSTAL_ALPHA_MAX, 1);
    }
    crystalRdr->color.a = crystalAlpha;
}

void EndStationManager::shimmer() {
    t += Time::delta();
    // Swings between 0 and 0.1, so the crystal glimmers faintly.
    crystalAlpha = 0.05f * std::sin(3 * t) + 0.05f;
    if (Utility::GetBTr()->z() > crystalTr->z() - zAhead) myState = STATE::TOLIT;
}

Routine EndStationManager::LitUpUpBeam() {
    co_await seconds(upBeamDelay);
    upBeamScript->myState = EndPillarLineBeamState::STATE::DARK;
}

void TransformEndStation::onStart() {
    myStationManager = object().getInParents<EndStationManager>();
    // The speed climbs evenly to SP_MAX and falls back, averaging half of it, hence the 2. A
    // distance of 10 with a top speed of 5 would take 4 seconds.
    t = 2 * moveDist.length() / SP_MAX;
}

void TransformEndStation::onFrame() {
    // A part with no distance to go has t = 0, by which the change below would divide.
    if (t == 0 || myStationManager->myState != EndStationManager::STATE::LIT) return;
    if (delay > 0) {
        delay -= Time::delta();
        return;
    }
    const float change = 2 * SP_MAX / t * Time::delta();
    // The floor of 0 ends the movement: once the time is up, the speed stays there instead of
    // turning negative.
    sp = timer < t / 2 ? sp + change : std::max(0.f, sp - change);
    timer += Time::delta();
    object().move(moveDist.normalized() * (sp * Time::delta()));
}

void ActiveTransformer::onStart() {
    mySymbol = object().child("TransSymbol").get<SpriteRenderer>();
    mySymbol->color = {255, 255, 255, 0};
    for (std::size_t i = 0; i < myMiddles.size(); ++i) {
        myMiddles[i] = object().child(format("Middle{}", i + 1)).get<SpriteRenderer>();
        myMiddles[i]->setEnabled(false);
    }
    TransActivated = false;
    originalHeight = object().z();
}

void ActiveTransformer::onFrame() {
    mySymbol->color.a = mySymbolAlpha;
    const auto starB = Utility::GetBTr();  // there is none under the title and the credits
    if (starB && starB->z() > object().z() - wakingRange) {
        // The symbol needs about a second of the star's nearness to fade in. If the star leaves
        // earlier, it keeps its brightness and goes on later; once activated, the rest runs
        // without the star.
        if (mySymbolAlpha < 1) {
            mySymbolAlpha += Time::delta();
        } else {
            TransActivated = true;
        }
    }
    if (!TransActivated) return;
    object().z() < originalHeight ? object().move(zAxis * (TowerRisingSpeed * Time::delta())) : slideOut();
}

/// All three lengths move together, and each shows once the one before it has arrived.
void ActiveTransformer::slideOut() {
    bool shows = true;
    for (std::size_t i = 0; i < myMiddles.size(); ++i) {
        if (shows) myMiddles[i]->setEnabled(true);
        Object& middle = myMiddles[i]->object();
        // Read before the step below, so a length that arrives in this frame reveals the next one
        // in the following frame.
        shows = middle.localPosition().z >= middleTargetZ[i];
        if (!shows) middle.setLocalPosition(middle.localPosition() + zAxis * (TowerRisingSpeed * Time::delta()));
    }
}

}  // namespace lirrow
