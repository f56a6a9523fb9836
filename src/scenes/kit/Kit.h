#pragma once

#include <functional>

#include "core/scenery/Sky.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

// The words in which scenes are described. Positions are relative to the parent.

namespace lirrow {

/// The turn that makes an object's x-y plane face the play camera, and that points a camera at the play plane.
inline constexpr Vec3 facingPlay{90, 0, 0};

struct SpriteLook {
    Vec3 at;
    float width = 0, height = 0;  ///< give one, and the other follows from the picture
    Color color = white;
    Blend blend = Blend::Alpha;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float angle = 0;  ///< clockwise on the screen
    Vec2 pivot{0.5, 0.5};
    bool mirrored = false;
};

/// The pivot of whatever stands on its foot.
inline constexpr Vec2 foot{0.5, 0};

/// A new child that shows a picture to the play camera. It is not turned: its z is up the screen.
SpriteRenderer& addSprite(Object& parent, std::string_view name, Picture picture, const SpriteLook& look);
/// The same, but turned by `facingPlay`: its y is up the screen, and it spins about its z.
SpriteRenderer& addTurnedSprite(Object& parent, std::string_view name, Picture picture, const SpriteLook& look);
/// A sprite on the object itself, in whichever of its planes faces the play camera. `at` and `angle` are not used.
SpriteRenderer& attachSprite(Object& object, Picture picture, const SpriteLook& look);
/// A soft light.
SpriteRenderer& addGlow(Object& parent, std::string_view name, float width, Color color, Vec3 at = {});

/// Soft additive dots that fade in and out, on the object itself. The caller sets the rest.
ParticleSystem& attachSparks(Object& object, Color color, Picture picture = "common/spark");
/// The same, all at once: so many each time the system is played, and never by themselves.
ParticleSystem& attachBurst(Object& object, Color color, int count, Picture picture = "common/spark");

AudioSource& addSound(Object& parent, std::string_view name, Clip clip, float volume = 1);

/// The main camera, looking at the play plane.
Object& addCamera(Object& parent, Vec3 at = {0, 50, 0});

void addSky(Object& parent, std::vector<SkyColors::Key> keys);
/// The sky's colours at a height, from the bottom of the view through a middle to its top.
SkyColors::Key skyAt(float z, std::uint32_t low, std::uint32_t middle, std::uint32_t high, float middleAt = 0.45f);

struct BackdropLook {
    float depth = 100;  ///< behind the play plane
    float tileWidth = 200, tileHeight = 0;
    Gradient colorAt{{0, white}};
    Vec2 drift;
    Blend blend = Blend::Alpha;
    SortingLayer layer = SortingLayer::Background;
    int order = 0;
    std::optional<float> bandFoot;  ///< makes it a single row of tiles that stands at this z
};
Backdrop& addBackdrop(Object& parent, std::string_view name, Picture tile, const BackdropLook& look);

/// Swells and fades a value for ever, from `most` down to `most * least` and back, once a period.
void breathe(Object& object, float period, float most, float least, std::function<void(float)> apply);

/// A colour that is there from one height to another, and fades away over so much beyond both.
Gradient shownBetween(float from, float to, float fade, Color color);

}  // namespace lirrow
