// For libFuzzer: whatever is in a save file, reading it either fails cleanly or gives a record that can be saved again.

#include <cstdlib>

#include "core/save/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lirrow;
    GameData record;
    try {
        record = GameData::deserialize({data, size});
    } catch (const nrbf::FormatError&) {
        return 0;
    }
    if (GameData::deserialize(record.serialize()) != record) std::abort();
    return 0;
}
