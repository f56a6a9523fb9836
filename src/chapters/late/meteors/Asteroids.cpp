/*
 * Fills a field with resting asteroids taken from a common pool. The generator cuts the field into
 * containers, and a container draws its offsets once, when it starts. Coming into view, it takes
 * asteroids from the pool and sets them at these offsets; going out of view, it disables them, so
 * the layout is the same at the next visit, with broken asteroids back in place. An asteroid that
 * a star touches either breaks or strikes the star, and a broken one disables itself after a
 * delay.
 */
#include "chapters/late/meteors/Asteroids.h"

#include "chapters/late/meteors/RandomSprite.h"
#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/pair/CharacterManager.h"
#include "core/scenery/Followers.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"

namespace lirrow {

void AsteroidsGenerator::onStart() {
    // `randomOffset` draws a whole ellipse inside one container, so a field of that kind must not
    // be split.
    if (!isWorldWide) COUNTAINER_COUNT = 1;
    WIDTH = isWorldWide ? worldWidth : object().localScale().x;
    HEIGHT = object().localScale().y;
    // The size has been read from the scale by now. The scale must go back to 1 before the
    // containers become children, or they would inherit it.
    object().setLocalScale(1).move(xAxis * Random::play.whole(-20, 20));
    for (int i = 0; i < COUNTAINER_COUNT; ++i) addContainer(i);
    PoolManager::instance().CreatePool(prefabTr, POOL_SIZE);
}

float AsteroidsGenerator::ContainerXPos(int i) const {
    // The middle of stretch `i`: a width of 600 in five parts round x = 0 gives -240, -120, 0, 120
    // and 240.
    return object().x() + WIDTH * ((i + 0.5f) / COUNTAINER_COUNT - 0.5f);
}

void AsteroidsGenerator::addContainer(int i) {
    Object& container = object().addChild(format("Countainer_{}", i)).setPosition({ContainerXPos(i), 0, object().z()});
    container.add<SimpleWrapUp>();
    AsteroidField& stretch = container.add<StaticeMeteorContainer>();
    // Through this reference the assignment copies just the settings of `AsteroidField`, with the
    // height of the whole field. The width is then cut down to one stretch. The container's
    // `onStart` needs both to count its asteroids.
    stretch = *this;
    stretch.WIDTH = WIDTH / COUNTAINER_COUNT;
}

void AsteroidsGenerator::onDrawOutlines() { Outlines::box(object().position(), {WIDTH, HEIGHT}, {0, 0, 1, 0.3}); }

void StaticeMeteorContainer::onStart() {
    // The count comes from the area of the box, for an ellipse too: 120 by 20 at 0.3 gives 720.
    meteorPos.resize(static_cast<std::size_t>(HEIGHT * WIDTH * INTENSITY));
    for (Vec3& offset : meteorPos) offset = randomOffset();
}

/// Both kinds of field crowd toward their middle.
Vec3 StaticeMeteorContainer::randomOffset() const {
    Dice& dice = Random::play;
    if (isWorldWide) {
        const float out = dice.value(), side = dice.value() < 0.5f ? -1 : 1;
        // Squaring `out` does the crowding: with a height of 20, a draw of 0.5 lands 2.5 from the
        // middle line instead of 5.
        return {dice.between(-WIDTH / 2, WIDTH / 2), 0, side * out * out * HEIGHT / 2};
    }
    const float angle = dice.between(0, 2 * pi);
    // The two radii are drawn separately. Neither exceeds its half axis, so the point cannot leave
    // the ellipse.
    return {std::sin(angle) * dice.between(0, WIDTH / 2), 0, std::cos(angle) * dice.between(0, HEIGHT / 2)};
}

void StaticeMeteorContainer::onFrame() {
    const bool inView = Utility::RectWithinScreen(object().position(), WIDTH, HEIGHT, SCREEN_OFFSET);
    // Work is done just when the view changes. `isActive` starts false, so a container that begins
    // off the screen does nothing.
    if (inView == isActive) return;
    isActive = inView;
    if (inView) return InstantiateAll();
    for (const auto asteroid : object().getAllInChildren<PoolObject>()) asteroid->DisableSelf();
}

void StaticeMeteorContainer::InstantiateAll() {
    PoolManager& pools = PoolManager::instance();
    for (const Vec3 offset : meteorPos) {
        // When the pool runs dry the remaining offsets stay empty, and they are not tried again
        // until the container has left the view and come back.
        if (pools.HasDisablePoolObject(prefabTr)) {
            pools.ReuseObject(prefabTr, object().position() + offset)->setParent(object());
        } else if (Application::isMacEditor()) {
            Log::info("Not Enough Pool Object" + prefabTr.name());
        }
    }
}

void StaticeMeteorContainer::onDrawOutlines() { Outlines::box(object().position(), {WIDTH, HEIGHT}, {1, 0, 1, 0.3}); }

void StaticMeteor::onCreate() {
    // This belongs to creation: in `OnObjectReuse` the range would be multiplied again at each
    // reuse.
    crumbleOriginOffSetRange *= object().localScale().x;
    createDustPools(breakdownParTr);
}

void StaticMeteor::OnObjectReuse() {
    object().child("SpriteContainer").get<RandomSprite>().ReApearImediately();
    setTouchable(object(), true);
    // A broken asteroid may be reused before its five seconds are over. The old `destroySelf`
    // would then disable it in its new place.
    stopRoutines();
    object().setEuler({0, Random::looks.between(0, 360), 0});
}

void StaticMeteor::onTriggerEnter(Object& other) {
    if (other.layer == starALayer) {
        const bool isBurning = CharacterManager::Lv6Stage == CharacterManager::LV6STAGE::REVIVE;
        isBurning || isHarmless() ? breakOnStarA() : strike(a);
    } else if (other.layer == starBLayer) {
        breaksOn(other) ? BreakMeteor() : strike(b);
    }
}

void StaticMeteor::breakOnStarA() {
    BreakMeteor();
    CameraManager::Shake(1, 1);
    CharacterManager::DampenABrightness();
    if (CharacterManager::upSpeed[a] > 0) CharacterManager::PlayerSpeedReduce(-8);
}

void StaticMeteor::strike(int star) {
    // While either star is marked as hit, neither can be struck again.
    if (CharacterManager::isHit[a] || CharacterManager::isHit[b]) return;
    playStrike();
    CharacterManager::HitStart(star);
    CameraManager::Shake(1, 2);
}

void StaticMeteor::BreakMeteor() {
    throwDust(breakdownParTr, object().position(), object().localScale() / 2);
    fadeAway(object());
    // It stops touching things at once, though the object stays for `destroySelf` to disable
    // later.
    setTouchable(object(), false);
    start(destroySelf());
    playStrike();
}

Routine StaticMeteor::destroySelf() {
    co_await seconds(5);
    DisableSelf();
}

void StaticMeteor::HitEffect(Vec3 hitPos, float size, float intensity) const {
    for (int left = crumbleTr ? crumbleCount(intensity) : 0; left > 0; --left) {
        const Vec3 at = scatteredAround(hitPos, crumbleOriginOffSetRange);
        Object& crumble = crumbleTr.copy(at, Rotation::looking(at - hitPos));
        crumble.setLocalScale(crumble.localScale() * (Random::play.between(0.8f, 1.5f) * size));
    }
}

void staticCrumbleMove::onStart() {
    speed *= Random::looks.between(0.5f, 1.5f);
    // A slower fade gets a longer life: at 0.3 it is between about 4.2 and 4.4 seconds.
    lifeTime = Random::looks.between(0.9f, 1.1f) + 1 / fadeSpeed;
    object().getInChildren<RandomSprite>().Fade(fadeSpeed);
}

void staticCrumbleMove::onFrame() {
    object().moveLocal(zAxis * (speed * Time::delta()));
    if (lifeTime > 0) lifeTime -= Time::delta();
    if (lifeTime <= 0) object().destroy();
}

}  // namespace lirrow
