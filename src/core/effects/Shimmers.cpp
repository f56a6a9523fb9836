/*
 * Small, independent animations that change a sprite's alpha, scale, rotation or position every
 * frame. Some step a stored value by the frame time, others read a sine of the clock directly.
 */
#include "core/effects/Shimmers.h"

#include "core/Utility.h"

namespace lirrow {

void Lightened::onFrame() {
    const auto isNear = [&](const Object& star) { return Utility::Distance2D(star, object()) < range; };
    // Alpha only rises, so separate visits add up: 0.4 s now and 0.6 s later make the sprite
    // opaque.
    if (alpha < 1 && (isNear(Utility::GetATr()) || isNear(Utility::GetBTr()))) alpha += Time::delta();
    object().get<SpriteRenderer>().color.a = alpha;
}

void LightSinWave::onStart() {
    phi = Random::looks.between(0, pi);
    w *= Random::looks.between(0.9f, 1.1f);
}

void LightSinWave::onFrame() {
    // With the default values alpha swings between 0.2 and 0.8.
    object().get<SpriteRenderer>().color.a = alphaSet + A * std::sin(phi + t * w);
    t += Time::delta();
}

void UIStarShines::onStart() { phi = Random::looks.between(0, 10); }

void UIStarShines::onFrame() {
    object().get<Image>().color.a = 0.95f + 0.05f * std::sin(phi + 5 * Time::now());
    object().turn(zAxis * (-3 * Time::delta()));
}

void BubbleStarBreath::onFrame() {
    // The sine is brought from -1..1 to 0..1 first, so the size stays between its two limits.
    object().setLocalScale(lerp(sizeMin, sizeMax, (std::sin(2 * Time::now()) + 1) / 2));
    // The parent's hidden sprite is the sign that the bubble is gone, so the parent must carry a
    // SpriteRenderer.
    if (!object().parent().get<SpriteRenderer>().enabled()) object().destroy();
}

void WaterWave::onFrame() {
    Object& wave = object();
    // With the defaults, growing from 4.5 to 5.6 takes 1.1 * 17, about 18.7 seconds.
    wave.setLocalScale(wave.localScale() + Vec3::all(Time::delta() / ScaleSpeed));
    if (wave.localScale().x >= lastScale) wave.setLocalScale(originalScale);

    float& alpha = wave.get<SpriteRenderer>().color.a;
    if (wave.localScale().x >= fadingScale) {
        if (alpha > 0) alpha -= Time::delta();
    } else if (alpha < 1) {
        alpha += 1.5f * Time::delta();
    }
}

void WindSpin::onFrame() {
    if (object().z() - Utility::GetATr()->z() < wakingHeight) {
        object().turn(yAxis * (SpinSpeed * Time::delta() * windirection));
    }
    const float angle = object().euler().y;
    // Between 90 and 270 degrees the direction is left as it was, which carries the swing through
    // 180 from one side to the other.
    if (angle < 90) windirection = 1;
    if (angle > 270) windirection = -1;
}

void SnowStar::onFrame() {
    const Vec3 growth = xAxis * (longer ? Time::delta() : -Time::delta());
    Object& line = object().child("Snowline");
    line.setLocalScale(line.localScale() + growth);
    // Each star moves four units for every unit of line scale, in opposite directions, so both
    // turn back together with the line.
    object().child("SnowStar1").move(growth * -starSpeed);
    object().child("SnowStar2").move(growth * starSpeed);
    if (line.localScale().x >= longest) longer = false;
    if (line.localScale().x <= shortest) longer = true;
}

}  // namespace lirrow
