#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A page whose sprites and texts fade together.
class FadeInAndOutPage : public Behaviour {
public:
    float alphaMod = 0;  ///< its visibility, driven by a subclass or an animator
    float SpriteAlphaMax = 1, TextAlphaMax = 0.3f;

protected:
    void onStart() override;
    void onFrame() override;

private:
    std::vector<Ref<SpriteRenderer>> spriteRdrs;
    std::vector<Ref<TextRenderer>> textMeshes;
};

}  // namespace lirrow
