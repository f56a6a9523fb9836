#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

// Small helpers that colour, layer, parent and lay out decoration.

namespace lirrow {

/// Its sprite keeps the colour of another.
class MappingColor : public Behaviour {
public:
    Ref<SpriteRenderer> target;

private:
    void onFrame() override { object().get<SpriteRenderer>().color = target->color; }
};

/// For a scene or an animation to fade a whole group of sprites.
class AlphaSetter : public Behaviour {
public:
    float alpha = 1;

    void SetAlpha();
};

class ParentObject : public Behaviour {
public:
    Ref<Object> parent;

private:
    void onStart() override { object().setParent(parent); }
};

/// The camera on its object sorts by depth along its view axis.
class SetCameraTransparencyMod : public Behaviour {
    void onStart() override;
};

/// A place in the order of drawing, for a component to hand on to renderers.
class Layering : public Behaviour {
public:
    enum class LAYER { FORE_GROUND, DEFAULT, CHARACTER, MIDGROUND, MIDGOURND_DEEP, BACKGROUND };

    LAYER sortingLayer = LAYER::DEFAULT;
    int orderInLayer = 0;

protected:
    SortingLayer layer() const;
    /// `DEFAULT` leaves the renderer in its layer.
    void applyTo(Renderer& renderer) const;
};

class MeshRendererLayering : public Layering {
    void onCreate() override;
};

class ParticleLayering : public Layering {
    void onCreate() override;
};

/// Lays out a symmetric row of pillars that sinks and recedes ever faster toward its ends.
class PillarGenerator : public Layering {
public:
    PillarGenerator() { sortingLayer = LAYER::MIDGOURND_DEEP; }

    Template pillar;
    int number = 1;  ///< from the middle to one end
    float interval = 0, yDifInt = -1, zDifbase = 2, zDifAdd = 1;

    void BuildObject();
    void Clear();

private:
    void AddPillar(Vec3 offset);

    static constexpr float xDif = 0.5f;
};

}  // namespace lirrow
