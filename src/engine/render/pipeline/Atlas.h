#pragma once

#include <future>
#include <memory>
#include <span>

#include "engine/render/Picture.h"
#include "engine/render/pipeline/Sheet.h"

namespace lirrow {

/// Keeps the pictures that are in use on the device: the small ones packed together, so that they share draw calls.
/// Each mipmap has a region of its own, to be chosen for a whole shape. A software rasteriser draws that way in half
/// the time that it takes to choose for each pixel.
class Atlas {
public:
    explicit Atlas(Device& device) : device_(device) {}

    /// From the largest to the smallest, valid until the frame ends. Empty for a damaged picture.
    std::span<const Region> mipmaps(const Picture& picture, Wrap wrapping);
    /// Of a render target.
    TextureId textureOf(const Picture& target) { return want(target, Wrap::clamp).regions.at(0).texture; }
    /// Starts to decode, on another thread, a picture that will soon be needed. False if all threads are busy.
    bool prepare(const Picture& picture, Wrap wrapping);

    /// Takes in what has been decoded, and keeps within the budget.
    void endFrame();
    /// Drops whatever the last frame did not ask for.
    void releaseUnused();

private:
    struct Entry {
        enum class State { Absent, Decoding, Present };

        State state = State::Absent;
        bool stays = false;  ///< releasing it would free nothing
        long lastWanted = 0;
        Wrap wrapping = Wrap::clamp;
        Picture picture;
        std::future<std::vector<Mipmap>> decoded;
        std::vector<Region> regions;
        std::vector<std::shared_ptr<Sheet>> sheets;  ///< a sheet lives as long as a picture on it
    };

    /// The pages on which pictures up to some size are packed. Larger ones get textures of their own.
    struct Book {
        int mostPixels, pageWidth, pageHeight;
        std::weak_ptr<Sheet> openPage{};
    };

    Entry& want(const Picture& picture, Wrap wrapping);
    void decode(Entry& entry, std::launch when);
    bool installOneDecoded();
    void install(Entry& entry);
    Book* bookFor(const Bitmap& image);
    void pack(Entry& entry, const Mipmap& mipmap, Book& book);
    std::shared_ptr<Sheet> makeSheet(int width, int height, Wrap wrapping);
    std::size_t bytesInUse();
    bool releaseOldest();

    Device& device_;
    std::vector<Entry> entries_;  ///< two for each picture: clamped and repeating
    std::vector<std::weak_ptr<Sheet>> allSheets_;
    Book smallBook_{264 * 264, 4096, 2048};   ///< sparks and glows are everywhere: one wide page breaks no batch
    Book mediumBook_{600 * 600, 1560, 1560};  ///< small pages, so that they come free as the journey goes on
    int decoding_ = 0;
    long frame_ = 0;
};

}  // namespace lirrow
