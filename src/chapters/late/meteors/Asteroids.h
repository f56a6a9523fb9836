#pragma once

#include "chapters/late/meteors/Stone.h"

namespace lirrow {

/// What a field of asteroids and each of its stretches are made from.
struct AsteroidField {
    float INTENSITY = 0.3f;   ///< asteroids per unit of area
    bool isWorldWide = true;  ///< an endless belt, or else one ellipse
    Template prefabTr;        ///< carries a `StaticMeteor`
    float WIDTH = 0, HEIGHT = 0;
};

/// A field of resting asteroids, as high as its object's y scale. It splits itself into containers.
class AsteroidsGenerator : public Behaviour, public AsteroidField {
public:
    int COUNTAINER_COUNT = 5;
    int POOL_SIZE = 1000;

    float ContainerXPos(int i) const;

private:
    void onStart() override;
    void onDrawOutlines() override;
    void addContainer(int i);

    static constexpr float worldWidth = 600;
};

/// One stretch of a field. It holds its asteroids only while it is near the screen.
class StaticeMeteorContainer : public Behaviour, public AsteroidField {
    void onStart() override;
    void onFrame() override;
    void onDrawOutlines() override;
    Vec3 randomOffset() const;
    void InstantiateAll();

    static constexpr float SCREEN_OFFSET = 1.1f;
    std::vector<Vec3> meteorPos;  ///< from its own middle
    bool isActive = false;
};

/// A resting asteroid. It strikes again and again, until it is broken.
class StaticMeteor : public PoolObject, public Stone {
public:
    Template breakdownParTr;
    float crumbleOriginOffSetRange = 2;  ///< at scale 1

    void BreakMeteor();
    /// Throws out new crumbles, each facing away from the point.
    void HitEffect(Vec3 hitPos, float size, float intensity) const;
    void OnObjectReuse() override;

private:
    void onCreate() override;
    void onTriggerEnter(Object& other) override;
    void breakOnStarA();
    static void strike(int star);
    Routine destroySelf();
};

/// A crumble that drifts straight ahead and is gone after a few seconds.
class staticCrumbleMove : public Behaviour {
public:
    float speed = 15;
    float fadeSpeed = 0.3f;

private:
    void onStart() override;
    void onFrame() override;

    float lifeTime = 1;
};

}  // namespace lirrow
