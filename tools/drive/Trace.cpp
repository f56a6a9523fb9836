/*
 * Writes a CSV file: the constructor puts down the header, writeRow() adds a row under it and
 * close() reports a failed write. The header is a fixed text, so its column order must match that
 * of writeRow(), and a state added to journeyStates needs a column there too.
 */
#include "drive/Trace.h"

#include "core/Utility.h"
#include "core/flow/SlowModManager.h"
#include "drive/PairState.h"

namespace lirrow {

Trace::Trace(const std::filesystem::path& file) : out_(file) {
    if (!out_) throw std::invalid_argument("cannot write " + file.string());
    out_ << "time,dt,stage,lv6,end,ai,left,right,ax,az,bx,bz,avx,avz,bvx,bvz,hitA,hitB,upDist,acMod,upSpMod,camx,camy,"
            "camz\n";
}

void Trace::writeRow(double time) {
    using Pair = CharacterManager;
    // Nine significant digits are enough to read a float back exactly.
    const auto floats = [this](std::initializer_list<float> values) {
        out_ << format(",{:.9g}", fmt::join(values, ","));
    };
    const auto flags = [this](bool first, bool second) { out_ << ',' << first << ',' << second; };
    const Vec3 a = Pair::aTr->position(), b = Pair::bTr->position(), camera = Utility::CamTr()->position();

    out_ << format("{:.9g},{:.9g}", time, Time::delta());
    for (const PairState& state : journeyStates) out_ << ',' << state.name();
    out_ << ',' << intentionState.name();
    flags(Pair::InputLeft(), Pair::InputRight());
    floats({a.x, a.z, b.x, b.z});
    floats({Pair::xSpeed[Pair::a], Pair::upSpeed[Pair::a], Pair::xSpeed[Pair::b], Pair::upSpeed[Pair::b]});
    flags(Pair::isHit[Pair::a], Pair::isHit[Pair::b]);
    floats({Pair::upDist, SlowModManager::acMod, SlowModManager::upSpMod, camera.x, camera.y, camera.z});
    out_ << '\n';
}

// A stream stays failed once a write fails, so one check after closing covers the earlier rows
// too.
void Trace::close() {
    out_.close();
    if (!out_) throw std::runtime_error("the trace could not be written");
}

}  // namespace lirrow
