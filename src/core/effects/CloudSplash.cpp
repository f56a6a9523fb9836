/*
 * Throws pooled particle splashes from stars inside clouds, and rains once. A trigger overlap
 * picks the star by layer, and the splash appears at that star, turned along its velocity. The
 * star references are shared and filled in onStart, so a CloudSplash must have started before any
 * splash is thrown.
 */
#include "core/effects/CloudSplash.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"

namespace lirrow {

void CloudSplash::onStart() {
    charTr = {Utility::GetATr(), Utility::GetBTr()};
    for (const Template& splash : splashes) PoolManager::instance().CreatePool(splash, POOL_SIZE);
}

void CloudSplash::CreateSplash(int id, const Template& parTr) {
    if (id != 0 && id != 1) return Log::warning("CreateNebula id must = 0 or 1");
    const Vec3 velocity{CharacterManager::xSpeed[id], 0, CharacterManager::upSpeed[id]};
    const auto splash = PoolManager::instance().ReuseObject(parTr, charTr[id]->position(), Rotation::looking(velocity));
    // A star flying at 10 units per second gives a start speed of 3.
    if (splash) splash->get<ParticleSystem>().startSpeed = speedShare * velocity.length();
}

void CloudSplashObject::onCreate() {
    myPar = object().get<ParticleSystem>();
    isLooping = myPar->loops;
}

void CloudSplashObject::OnObjectReuse() {
    myPar->play();
    if (!isLooping) return;
    myPar->emitting = true;
    frameToStop = emittingFrames;
}

void CloudSplashObject::onFrame() {
    // The count goes 2, 1, 0 and emission stops at 0; the test for a positive count keeps a spent
    // one from running on.
    if (isLooping && frameToStop > 0 && --frameToStop == 0) myPar->emitting = false;
}

void ExitCloud::onTriggerStay(Object& other) {
    if (other.layer != starALayer && other.layer != starBLayer) return;
    for (const Template& splash : parTr) CloudSplash::CreateSplash(other.layer - starALayer, splash);
}

void Rain::onFrame() {
    if (!startRainning) return;
    // The timer is tested before it is reduced, so the frame that finds it spent also sets the
    // rate to 0.
    startRainning = rainTimer > 0;
    if (startRainning) rainTimer -= Time::delta();
    object().get<ParticleSystem>().rate = startRainning ? startRate : 0;
}

}  // namespace lirrow
