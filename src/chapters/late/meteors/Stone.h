#pragma once

#include "core/pool/PoolManager.h"

namespace lirrow {

/// What falling meteors and resting asteroids have in common: when they hurt, and how they burst.
class Stone {
public:
    Template destroyDustParTr;  ///< the puff that it leaves when it breaks
    Template crumbleTr;         ///< none means no crumbles
    int dustPoolSize = 15;

    /// The height above which stone breaks on star B. It is looked up once in the program's life.
    static float bTrBreakingPosZ();
    /// A random place for a crumble, in the play plane.
    static Vec3 scatteredAround(Vec3 point, float range);

protected:
    static constexpr int a = 0, b = 1;

    /// Star A has burnt out, and nothing hurts any more.
    static bool isHarmless();
    static bool breaksOn(const Object& starB);
    static int crumbleCount(float intensity);
    static void playStrike();

    void createDustPools(const Template& shreds) const;
    void throwDust(const Template& shreds, Vec3 at, Vec3 scale) const;
    /// Takes a third of a second of real time, however slow the game runs.
    static void fadeAway(const Object& stone);
    static void setTouchable(const Object& stone, bool touchable);

private:
    static inline float _bTrBreakingPosZ = 0;
};

/// A pooled puff: plays its particles whenever it is handed out.
class DustParticle : public PoolObject {
public:
    void OnObjectReuse() override;
};

}  // namespace lirrow
