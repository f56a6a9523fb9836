/*
 * Runs the city's lamps and the helpers that light them. A lamp first draws itself from `myState`,
 * then may change that state by how near the stars are, so a change shows one frame later. The
 * helpers read and write the same state, directly or through `ToFull`, and the halo follows it
 * through `alphaSet`. The stair guide sends star B from way point to way point and takes full
 * lamps as steps already done.
 */
#include "chapters/light/city/Lights.h"

#include "chapters/light/Delay.h"
#include "core/audio/NewSoundManager.h"
#include "core/pair/CharacterManager.h"

namespace lirrow {

bool Lights::AllFull(const std::vector<Ref<Lights>>& lights) {
    return std::ranges::all_of(lights, [](const Lights& light) { return light.isFull(); });
}

// The state serves as the index, so the values must keep the enum's order: NONE, DARK, FULL.
float Lights::alphaSet() const { return std::array{0.f, 0.3f, 1.f}[static_cast<int>(myState)]; }

void Lights::onCreate() {
    charTr = findStars();
    myRdr = object().get<SpriteRenderer>();
    phi = Random::looks.between(0, 6);
}

void Lights::onFrame() {
    Shine();
    if (myState == STATE::DARK && IsTriggered()) ToFull();
    // A lamp lit just above also passes here in the same frame and gets its 0.5 s countdown. With
    // the timer still at 0, it would go dark on the first frame without its stars.
    if (isFull() && autoFading && autoTrigger != TRIGGER::NONE) {
        if (IsTriggered()) {
            fadeTimer = autoFadeDelay;
        } else {
            ToFade();
        }
    }
    if (rotationLock && myState != STATE::NONE) object().setEuler({90, 0, 0});
}

// Settled in DARK, a wavering lamp swings 0.2 around 0.3, so between 0.1 and 0.5; in other states
// the wave dies away. The slow rate also applies to a lamp that has just gone from full to dark.
void Lights::Shine() {
    const bool waiting = myState == STATE::DARK;
    Utility::Approach(alphaBase, alphaSet(), waiting ? wakingAc : alphaAc);
    Utility::Approach(alphaSinMod, waiting ? 1 : 0, waiting ? wakingAc : alphaAc);
    const float alphaSin = isWavering ? alphaSinMod * alphaSinA * std::sin(alphaSinW * Time::now() + phi) : 0;
    myRdr->color.a = alphaBase + alphaSin;
}

bool Lights::IsClose(const Object& star) const {
    return Utility::Distance2D(star, object()) < triggerRange && std::abs(star.y() - object().y()) < triggerYRange;
}

bool Lights::IsTriggered() const {
    switch (autoTrigger) {
        case TRIGGER::A: return AisClose();
        case TRIGGER::B: return BisClose();
        case TRIGGER::BOTH: return AisClose() && BisClose();
        case TRIGGER::EITHER: return AisClose() || BisClose();
        default: return false;
    }
}

void Lights::ToFull() {
    myState = STATE::FULL;
    NewSoundManager::instance().PlayLv3Sounds();
}

void Lights::ToFade() {
    fadeTimer -= Time::delta();
    if (fadeTimer < 0) myState = STATE::DARK;
}

void DarkLightHalo::onStart() {
    object().setLocalScale(1);
    lightScript = object().parent().get<Lights>();
    myRdr = object().get<SpriteRenderer>();
}

void DarkLightHalo::onFrame() {
    Utility::Approach(alpha, lightScript->alphaSet(), 0.1f);
    myRdr->color.a = alpha;
}

void LightsForTwoManager::onFrame() {
    if (isActivated) return;
    Lights &aLight = aLightTr->get<Lights>(), &bLight = bLightTr->get<Lights>();
    isActivated = aLight.isFull() && bLight.isFull();
    if (isActivated) object().get<Lights>().ToFull();
    if (!isConjugated) return;
    if (isActivated) {
        // Comes before the lighting because a lamp that still fades by itself would go dark again
        // once its stars leave.
        aLight.autoFading = bLight.autoFading = false;
        aLight.ToFull();
        bLight.ToFull();
        return;
    }
    // Reached only while the pair is incomplete: a lamp left by its own star goes dark at once,
    // without the countdown in `ToFade`.
    if (aLight.isFull() && !aLight.AisClose()) aLight.myState = Lights::STATE::DARK;
    if (bLight.isFull() && !bLight.BisClose()) bLight.myState = Lights::STATE::DARK;
}

void For2PMod_LightUpFirstPyramaidIn::onFrame() {
    if (!CharacterManager::twoPlayerMod) return;
    for (Lights& light : myLightScripts) {
        if (light.myState == Lights::STATE::DARK && light.object().z() < Utility::GetATr()->z()) light.ToFull();
    }
    if (Lights::AllFull(myLightScripts)) setEnabled(false);
}

void AIClimbStairs::onStart() {
    std::vector<Object*> steps(object().children().begin(), object().children().end());
    std::ranges::stable_sort(steps, {}, &Object::z);
    for (const Object* step : steps)
        stairs.push_back({step->child("halflight_b").position(), step->child("line").get<Lights>()});
    bTr = Utility::GetBTr();
}

void AIClimbStairs::onFrame() {
    if (!stairs.empty()) Guide();
    if (!restartFromFirst) DropLitSteps();
    if (std::ranges::all_of(stairs, [](const Step& step) { return step.line->isFull(); })) setEnabled(false);
}

void AIClimbStairs::Guide() {
    const auto wayTo = [&](int node) { return Utility::Distance2D(bTr->position(), stairs.at(node).wayPoint); };
    // The timer is tested first, so it is consulted whichever step is next. It keeps star B from
    // being sent to the first step again within 3 s.
    if (hasRunOut(reactivateTimer) && currentNode == 0 && wayTo(0) < triggerRange &&
        stairs.front().wayPoint.z > bTr->z()) {
        SendOn();
        reactivateTimer = reactivateTime;
    }
    if (currentNode > 0 && wayTo(currentNode - 1) < switchRange) SendOn();
}

void AIClimbStairs::SendOn() {
    CharacterManager::SetIntendedTarget(stairs.at(currentNode).wayPoint, 30, 20, 1);
    // Wraps after the last step, so three steps go 0, 1, 2, 0. The list must not be empty here,
    // which `onFrame` checks.
    currentNode = (currentNode + 1) % static_cast<int>(stairs.size());
}

void AIClimbStairs::DropLitSteps() {
    for (int index = 0; index < std::ssize(stairs);) {
        if (!stairs[index].line->isFull()) {
            ++index;
            continue;
        }
        stairs.erase(stairs.begin() + index);
        // With `currentNode` 2 and step 0 lit, the old step 2 slides to index 1 and the counter
        // follows it. Losing step 0 while it is next gives -1, which neither test in `Guide`
        // accepts.
        if (index <= currentNode) --currentNode;
    }
}

}  // namespace lirrow
