#pragma once

#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/pair/CharacterManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "scenes/lights/Lights.h"
#include "scenes/sound/SoundScenes.h"
#include "support/EngineTest.h"

namespace lirrow {

/// Two stars that stay where a test puts them, far from the origin at first, and the services that lights call.
class PosedPairTest : public EngineTest {
protected:
    using STAGE = CharacterManager::STAGE;
    using NodeState = LightStar::STATE;
    static constexpr Vec3 away{500, 0, -200};

    PosedPairTest() {
        for (const char* mark : {"Lv2SoundStartMark", "Lv2SoundMark1", "Lv2SoundMark2", "Lv2SoundMark3",
                                 "Lv2SoundMark4", "SnowCircleFallingMark"}) {
            place(mark, {0, 0, 1000});
        }
        addSoundBank(root());
        add<PoolManager>();
        add<EmitEnergyFlow>().parPrefab = {"Energy", [](Object& spark) {
                                               spark.add<ParticleSystem>();
                                               spark.add<TrailRenderer>();
                                               spark.add<EnergyParticle>();
                                           }};
    }

    Object& addStar(std::string_view name, int layer) {
        Object& star = place(name, away);
        star.layer = layer;
        star.add<SphereCollider>().looksFor = allLayers;
        return star;
    }

    void putPair(Vec3 at) {
        a.setPosition(at);
        b.setPosition(at);
    }

    /// What the pair does at the end of every frame: reads the lights' claim and clears it.
    bool isSheltered() {
        CharacterManager::isInLight = false;
        run();
        return CharacterManager::isInLight;
    }

    Object& a = addStar("Char1", starALayer);
    Object& b = addStar("Char2", starBLayer);
    Object& camera = addCamera(root(), {0, 300, 0});
};

}  // namespace lirrow
