#pragma once

#include "core/pool/PoolManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace lirrow {

/// How a small star answers the pair: it glows while one of the two is near.
struct GlowWhenClose {
    float ALPHA_BASE = 0, ALPHA_MAX = 1;
    float ALPHA_AC = 1;  ///< per second
    float ACTIVATE_RANGE = 10;

protected:
    void FindPair();
    void Glow(SpriteRenderer& sprite, const Object& star) const;

private:
    std::array<Ref<Object>, 2> charTr;
};

/// A pooled star of a field, shown by its child "Sprite".
class LightWhenClose : public PoolObject, public GlowWhenClose {
public:
    void OnObjectReuse() override;
    /// It goes back to the pool once it has faded.
    void MarkForDisable() { markedForDisable = true; }

private:
    void onCreate() override;
    void onStart() override { FindPair(); }
    void onFrame() override;

    Ref<SpriteRenderer> myRdr;
    bool markedForDisable = false;
};

/// The same star on its own, which never goes quite dark.
class SelfLightWhenClose : public Behaviour, public GlowWhenClose {
public:
    SelfLightWhenClose() { ALPHA_BASE = 0.1f; }

private:
    void onStart() override { FindPair(); }
    void onFrame() override { Glow(object().get<SpriteRenderer>(), object()); }
};

/// An oval field of stars, sized by its object's x and y scale. A front one spreads pooled stars while something is
/// inside its collider; a back one is a single particle system.
class TreeCloudStarGenerator : public Behaviour {
public:
    Template starPrefab;
    bool isFront = false;
    float INTENSITY = 0.3f;  ///< stars per unit of scale squared
    float WIDTH = 30, HEIGHT = 15;

private:
    void onStart() override;
    void onTriggerEnter(Object&) override { ++insideNum; }
    void onTriggerExit(Object&) override { --insideNum; }
    void onFrame() override;
    void MakeBackField(float area);
    void DrawStarPositions(int count);

    static constexpr int POOL_SIZE = 72;
    std::vector<Vec3> starPositions;
    std::vector<Ref<LightWhenClose>> starScripts;
    int insideNum = 0;
    bool instantiated = false;
};

/// A faint star, its child "Sprite", that flares up now and then.
class TreeCloudStar : public Behaviour {
    void onStart() override { start(Twinkle()); }
    Routine Twinkle();

    static constexpr float ALPHA_ACSPEED = 2, ALPHA_DESPEED = 0.3f;
};

/// An island whose sprites and sparks light up for good when a star comes near.
class LightUpIsland : public Behaviour {
public:
    float LightRange = 12;

private:
    void onCreate() override;
    void onFrame() override;
    bool IsReached() const;

    std::vector<Ref<SpriteRenderer>> myrenders;
    std::vector<Ref<ParticleSystem>> myParticles;
    bool beginlightup = false;
};

/// Moves its object a little in depth, once.
class RandomizeYPos : public Behaviour {
public:
    float range = 0.1f;

private:
    void onCreate() override;
};

}  // namespace lirrow
