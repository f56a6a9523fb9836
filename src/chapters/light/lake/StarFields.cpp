/*
 * Moves sprite alphas by the pair's nearness or by chance. A front field draws its star positions
 * once at the start, then borrows pooled stars for them while its trigger count is above zero.
 * When the field empties it only marks those stars, and each fades in its own onFrame before
 * handing itself back. Glow needs the pair's references, so FindPair has to run first, which the
 * star classes do in onStart.
 */
#include "chapters/light/lake/StarFields.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"

namespace lirrow {

void GlowWhenClose::FindPair() { charTr = {Utility::GetATr(), Utility::GetBTr()}; }

void GlowWhenClose::Glow(SpriteRenderer& sprite, const Object& star) const {
    const auto isNear = [&](Ref<Object> other) { return Utility::Distance2D(*other, star) < ACTIVATE_RANGE; };
    float& alpha = sprite.color.a;
    // The limits are tested before the step, so alpha can pass them by one frame's share. With a
    // base of 0 it ends at 0 or just below, which is what LightWhenClose::onFrame waits for.
    if (std::ranges::any_of(charTr, isNear)) {
        if (alpha < ALPHA_MAX) alpha += ALPHA_AC * Time::delta();
    } else if (alpha > ALPHA_BASE) {
        alpha -= ALPHA_AC * Time::delta();
    }
}

void LightWhenClose::onCreate() { myRdr = object().child("Sprite").get<SpriteRenderer>(); }

// A pooled star still carries its last use. With the old mark left on, it would go straight back
// to the pool at alpha 0.
void LightWhenClose::OnObjectReuse() {
    myRdr->color.a = 0;
    markedForDisable = false;
}

void LightWhenClose::onFrame() {
    Glow(*myRdr, object());
    // A mark does not dim the star: while one of the pair is in range it keeps glowing, and it
    // leaves only after that.
    if (markedForDisable && myRdr->color.a <= 0) DisableSelf();
}

void TreeCloudStarGenerator::onStart() {
    const Vec3 scale = object().localScale();
    // The sizes are scaled in place, so this must run once and before either kind of field is
    // made. A scale of 10 by 10 gives a field of 300 by 150 with 30 stars.
    WIDTH *= scale.x;
    HEIGHT *= scale.y;
    if (!isFront) return MakeBackField(scale.x * scale.y);
    PoolManager::instance().CreatePool(starPrefab, POOL_SIZE);
    DrawStarPositions(static_cast<int>(scale.x * scale.y * INTENSITY));
}

void TreeCloudStarGenerator::MakeBackField(float area) {
    Object& field = starPrefab.copy(object().position(), {});
    field.setLocalScale({WIDTH / 2, 10, HEIGHT / 2});
    field.getInChildren<ParticleSystem>().rate = 0.03f * area;
    field.setParent(object());
}

void TreeCloudStarGenerator::DrawStarPositions(int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = Random::looks.between(0, 2 * pi);
        const Vec2 reach{Random::looks.between(0, WIDTH / 2), Random::looks.between(0, HEIGHT / 2)};
        // Sine and cosine of one angle, each times at most half the size, keep every star inside
        // the ellipse. The stars crowd toward its middle.
        starPositions.push_back(object().position() + Vec3{std::sin(angle) * reach.x, 0, std::cos(angle) * reach.y});
    }
}

void TreeCloudStarGenerator::onFrame() {
    // The flag makes this run once per visit, however many bodies are inside. Stars from the last
    // visit may still be fading when a new set is taken.
    if (insideNum > 0 && !instantiated) {
        instantiated = true;
        for (const Vec3 position : starPositions) {
            starScripts.emplace_back(PoolManager::instance().ReuseObject(starPrefab, position)->get<LightWhenClose>());
        }
    } else if (insideNum == 0 && instantiated) {
        instantiated = false;
        for (const auto star : starScripts) star->MarkForDisable();
        // The marked stars return to the pool by themselves and may then serve elsewhere, so no
        // reference to them is kept.
        starScripts.clear();
    }
}

Routine TreeCloudStar::Twinkle() {
    object().setLocalScale(object().localScale() * Random::looks.between(0.3f, 3));
    const Ref<SpriteRenderer> myRdr = object().child("Sprite").get<SpriteRenderer>();
    const float ALPHABASE = myRdr->color.a *= Random::looks.between(0.7f, 1.4f);
    // The pause is the loop's last step, so the first flare comes at once. From a base of 0.4 the
    // peak climbs 0.6 in 0.3 s and sinks again in 2 s.
    for (float alphaPeak = 0;; co_await seconds(Random::looks.between(1, 15))) {
        while (ALPHABASE + alphaPeak < 1) {
            alphaPeak += ALPHA_ACSPEED * Time::delta();
            myRdr->color.a = ALPHABASE + alphaPeak;
            co_await nextFrame();
        }
        while (alphaPeak > 0) {
            alphaPeak -= ALPHA_DESPEED * Time::delta();
            myRdr->color.a = ALPHABASE + alphaPeak;
            co_await nextFrame();
        }
    }
}

void LightUpIsland::onCreate() {
    myrenders = object().getAllInChildren<SpriteRenderer>();
    myParticles = object().getAllInChildren<ParticleSystem>();
    for (const auto sparks : myParticles) sparks->emitting = false;
    // Only the sprite on the island's own object shows beforehand; those on its children start
    // invisible.
    for (const auto sprite : myrenders) sprite->color.a = &sprite->object() == &object() ? 0.6f : 0;
}

void LightUpIsland::onFrame() {
    // Once true this stays true, and the distances are no longer measured.
    beginlightup = beginlightup || IsReached();
    if (!beginlightup) return;
    for (const auto sprite : myrenders) {
        if (sprite->color.a < 1) sprite->color.a += Time::delta();
    }
    for (const auto sparks : myParticles) sparks->emitting = true;
}

/// Star B lights nothing while it still waits for star A.
bool LightUpIsland::IsReached() const {
    const auto isNear = [&](const Object& star) { return Utility::Distance2D(star, object()) < LightRange; };
    const bool haveMet = CharacterManager::gameStage != CharacterManager::STAGE::PRE;
    return isNear(*Utility::GetATr()) || (haveMet && isNear(*Utility::GetBTr()));
}

void RandomizeYPos::onCreate() {
    object().move(yAxis * Random::looks.between(-range, range));
    destroy();
}

}  // namespace lirrow
