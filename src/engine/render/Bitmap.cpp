/*
 * Converts between straight-alpha images stored from the top row down and premultiplied bitmaps
 * stored from the bottom up; both directions therefore walk y backwards.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/Picture.h"

namespace lirrow {

Bitmap::Bitmap(const Pixels& source) : Bitmap(source.width, source.height) {
    const std::uint8_t* bytes = source.bytes.data();
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x, bytes += source.channels) {
            const std::uint8_t alpha = source.channels == 4 ? bytes[3] : 255;
            // Adding 127 rounds to the nearest value: 3 at alpha 128 becomes 2, not 1.
            const auto weighted = [&](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
            at(x, y) = {weighted(bytes[0]), weighted(bytes[1]), weighted(bytes[2]), alpha};
        }
    }
}

Pixels Bitmap::toPixels(int channels) const {
    Pixels result(width, height, channels);
    std::uint8_t* bytes = result.bytes.data();
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Texel texel = at(x, y);
            // Alpha 0 has nothing to divide by, so the colour is kept as it is. The cap below
            // catches texels brighter than their alpha.
            const bool dividesOut = channels == 4 && texel.a > 0;
            for (const int channel : {texel.r, texel.g, texel.b})
                *bytes++ = static_cast<std::uint8_t>(dividesOut ? std::min(255, channel * 255 / texel.a) : channel);
            if (channels == 4) *bytes++ = texel.a;
        }
    }
    return result;
}

}  // namespace lirrow
