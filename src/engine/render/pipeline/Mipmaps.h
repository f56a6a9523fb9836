#pragma once

#include <vector>

#include "engine/render/Device.h"

namespace lirrow {

/// A rectangle by its edges, y upward.
struct Edges {
    float left = 0, bottom = 0, right = 1, top = 1;

    bool isEmpty() const { return left >= right || bottom >= top; }
};

/// A picture at one size, premultiplied and ready to be uploaded.
struct Mipmap {
    Bitmap image;
    float border = 0;  ///< pixels around the picture proper, which keep an atlas's neighbours out of it
    Edges inked;       ///< the part that shows anything, in fractions of the picture
};

/// The picture at its own size, then halved again and again down to one pixel.
std::vector<Mipmap> makeMipmaps(Bitmap picture, Wrap wrapping);

}  // namespace lirrow
