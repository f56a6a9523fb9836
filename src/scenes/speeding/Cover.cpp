/*
 * Builds a cover of one wide veil and 44 cloud wisps, with positions relative to the cover.
 */
#include "scenes/speeding/Cover.h"

#include "engine/math/Random.h"
#include "scenes/World.h"
#include "scenes/kit/Kit.h"

namespace lirrow {

Object& addLoadingCover(Object& root) {
    Object& cover = root.addChild("Lv5LoadingCover", {world::centreX, 0, world::lv5Loading});
    addSprite(cover, "Veil", "speeding/veil",
              {.at = {0, 0, 160}, .width = 2400, .height = 800, .layer = SortingLayer::Foreground, .order = 900});

    // The seed is fixed, so the wisps lie the same way in each build; another draw inserted among
    // these would shift those after it.
    Dice dice{76};
    for (int wisp = 0; wisp < 44; ++wisp) {
        addSprite(cover, "Wisp", "common/cloud_" + std::to_string(1 + wisp % 3),
                  {.at = {dice.between(-330, 330), dice.between(0, 25), dice.between(-230, -70)},
                   .width = dice.between(110, 190),
                   .color = rgb(0xe6eefa, 0.8f),
                   .layer = SortingLayer::Foreground});
    }
    return cover;
}

}  // namespace lirrow
