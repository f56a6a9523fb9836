#pragma once

#include <array>

#include "core/pool/PoolManager.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

/// Keeps the pools of the puffs that a star throws off inside a cloud.
class CloudSplash : public Behaviour {
public:
    /// Throws a splash the way that star `id` (0 or 1) is flying.
    static void CreateSplash(int id, const Template& parTr);

    std::vector<Template> splashes;

private:
    void onStart() override;

    static constexpr int POOL_SIZE = 6;
    static constexpr float speedShare = 0.3f;
    static inline std::array<Ref<Object>, 2> charTr;
};

/// One splash. If its particles loop, it emits for two frames.
class CloudSplashObject : public PoolObject {
public:
    void OnObjectReuse() override;

private:
    void onCreate() override;
    void onFrame() override;

    static constexpr int emittingFrames = 2;
    Ref<ParticleSystem> myPar;
    bool isLooping = false;
    int frameToStop = emittingFrames;
};

/// A cloud that splashes for as long as a star is in its trigger.
class ExitCloud : public Behaviour {
public:
    std::vector<Template> parTr;

private:
    void onTriggerStay(Object& other) override;
};

/// The one shower of a cloud that has been cleared.
class Rain : public Behaviour {
public:
    bool startRainning = false;

private:
    void onFrame() override;

    static constexpr float rainTime = 1, startRate = 200;
    float rainTimer = rainTime;
};

}  // namespace lirrow
