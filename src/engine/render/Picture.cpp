/*
 * Backs pictures with shared sources: a file found by name, pixels in memory, or a target for a
 * camera. Copies of a picture point to one source, so a size read through one copy is known to the
 * others. It also gives checked access to single pixels, converting between bytes and colour
 * values from 0 to 1.
 */
#include "engine/render/Picture.h"

#include <map>

#include "engine/render/formats/Png.h"
#include "engine/render/pipeline/PictureSource.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

using Kind = PictureSource::Kind;

// Asking twice for a name gives the same source, so such pictures compare equal. The map keeps its
// sources until the program ends.
std::shared_ptr<PictureSource> sourceNamed(std::string_view name) {
    static std::map<std::string, std::shared_ptr<PictureSource>, std::less<>> sources;
    if (const auto known = sources.find(name); known != sources.end()) return known->second;
    auto source = std::make_shared<PictureSource>(Kind::File);
    source->name = name;
    return sources[source->name] = source;
}

std::size_t offsetOf(const Pixels& pixels, int x, int y) {
    if (x < 0 || x >= pixels.width || y < 0 || y >= pixels.height) throw ScriptError("No such pixel in the image");
    // In an RGB image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
    return (static_cast<std::size_t>(y) * pixels.width + x) * pixels.channels;
}

}  // namespace

Pixels::Pixels(int width, int height, int channels)
    : width(width), height(height), channels(channels), bytes(static_cast<std::size_t>(width) * height * channels) {}

Color Pixels::at(int x, int y) const {
    const std::uint8_t* pixel = &bytes[offsetOf(*this, x, y)];
    // RGB pixels have no fourth byte to read, so they count as opaque.
    return Color{pixel[0], pixel[1], pixel[2], channels == 4 ? pixel[3] : 255} * (1.f / 255);
}

void Pixels::set(int x, int y, Color color) {
    std::uint8_t* pixel = &bytes[offsetOf(*this, x, y)];
    const float values[] = {color.r, color.g, color.b, color.a};
    // Clamping comes first because a value such as 1.5 would not fit in a byte. With three
    // channels the loop ends before alpha.
    for (int i = 0; i < channels; ++i) pixel[i] = static_cast<std::uint8_t>(roundToInt(clamp01(values[i]) * 255));
}

std::vector<std::uint8_t> Pixels::toPng() const { return png::encode(*this); }

std::filesystem::path PictureSource::file() const {
    return Application::settings.assetFolder / "art" / (name + ".png");
}

std::optional<Pixels> PictureSource::load() const { return kind == Kind::File ? png::read(file()) : pixels; }

void PictureSource::reportDamage() const { Log::error("Missing or damaged picture: " + file().string()); }

Picture::Picture(std::string_view name) : source_(sourceNamed(name)) {
    // Asking for the size finds a missing file also in a run that draws nothing.
    if (!Application::settings.assetFolder.empty()) size();
}

Picture::Picture(Pixels pixels) {
    // Empty pixels leave the picture without a source, just like a default one.
    if (pixels.bytes.empty()) return;
    source_ = std::make_shared<PictureSource>(Kind::Memory);
    source_->size = {pixels.width, pixels.height};
    source_->pixels = std::move(pixels);
}

Picture Picture::renderTarget(Vec2 size) {
    Picture picture;
    picture.source_ = std::make_shared<PictureSource>(Kind::Target);
    picture.source_->size = size;
    return picture;
}

Vec2 Picture::size() const {
    constexpr Vec2 onePixel{1, 1};
    if (!source_) return onePixel;
    // A zero size means not read yet. The size is kept in the shared source once found; a file
    // that can't be read leaves it zero, so the next call tries and reports again.
    if (source_->size == Vec2{}) source_->size = png::readSize(source_->file()).value_or(Vec2{});
    if (source_->size != Vec2{}) return source_->size;
    source_->reportDamage();
    return onePixel;
}

}  // namespace lirrow
