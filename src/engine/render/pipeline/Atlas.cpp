/*
 * Keeps pictures on the device as mipmaps, each entry going from absent through decoding to
 * present. `prepare` starts decoding in the background, `mipmaps` finishes the job at once if it
 * must, and `install` moves the result onto sheets. Smaller clamped pictures share pages, the rest
 * get sheets of their own. Entries own their sheets, and once a frame the longest unwanted ones
 * are released while memory is over budget.
 */
#include "engine/render/pipeline/Atlas.h"

#include "engine/render/pipeline/PictureSource.h"

namespace lirrow {
namespace {

constexpr std::size_t budgetBytes = std::size_t{120} << 20;
constexpr int mostDecodedAtOnce = 4;

}  // namespace

std::span<const Region> Atlas::mipmaps(const Picture& picture, Wrap wrapping) {
    Entry& entry = want(picture, wrapping);
    // Deferred work runs inside `install`, on this thread. If a background decode is already under
    // way, `install` waits for it instead.
    if (entry.state == Entry::State::Absent) decode(entry, std::launch::deferred);
    if (entry.state == Entry::State::Decoding) install(entry);
    return entry.regions;
}

bool Atlas::prepare(const Picture& picture, Wrap wrapping) {
    if (!picture) return true;
    Entry& entry = want(picture, wrapping);
    if (entry.state != Entry::State::Absent) return true;
    // With four decodes pending, a finished one has to be installed first. If none is ready the
    // answer is false, and the caller has to ask again.
    if (decoding_ >= mostDecodedAtOnce && !installOneDecoded()) return false;
    decode(entry, std::launch::async);
    return true;
}

bool Atlas::installOneDecoded() {
    const auto decoded = std::ranges::find_if(entries_, [](const Entry& entry) {
        return entry.state == Entry::State::Decoding &&
               entry.decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (decoded == entries_.end()) return false;
    install(*decoded);
    return true;
}

void Atlas::endFrame() {
    // At most one picture is installed here per frame, which spreads the cost of uploads.
    if (decoding_ > 0) installOneDecoded();
    ++frame_;
    // Ends when nothing more can be released, even if that leaves the total over budget.
    while (bytesInUse() > budgetBytes && releaseOldest()) {
    }
}

void Atlas::releaseUnused() {
    while (releaseOldest()) {
    }
}

Atlas::Entry& Atlas::want(const Picture& picture, Wrap wrapping) {
    const PictureSource& source = picture.source();
    const bool repeats = wrapping == Wrap::repeat && source.kind != PictureSource::Kind::Target;
    // Each source has two slots: id 3 uses 6 when clamped and 7 when repeating. A camera target
    // always takes the even one.
    const std::size_t index = 2 * source.id + (repeats ? 1 : 0);
    if (index >= entries_.size()) entries_.resize(index + 1);
    Entry& entry = entries_[index];
    entry.lastWanted = frame_;
    if (entry.state != Entry::State::Absent) return entry;
    entry.picture = picture;
    entry.wrapping = wrapping;
    // Targets have nothing to decode, so they get a blank sheet and are present at once.
    if (source.kind == PictureSource::Kind::Target) {
        const Bitmap blank(roundToInt(source.size.x), roundToInt(source.size.y));
        entry.sheets = {makeSheet(blank.width, blank.height, Wrap::clamp)};
        entry.regions = {entry.sheets[0]->add({blank, 0, {}}).value_or(Region{})};
        entry.state = Entry::State::Present;
    }
    return entry;
}

void Atlas::decode(Entry& entry, std::launch when) {
    // The task holds its own copies, so it never touches the entry from another thread, and the
    // source outlives the decode.
    entry.decoded = std::async(when, [picture = entry.picture, wrapping = entry.wrapping] {
        std::optional<Pixels> pixels = picture.source().load();
        if (!pixels) return std::vector<Mipmap>{};
        Bitmap bitmap(*pixels);
        // Frees the decoded pixels before the mipmaps take up memory of their own.
        pixels.reset();
        return makeMipmaps(std::move(bitmap), wrapping);
    });
    entry.state = Entry::State::Decoding;
    ++decoding_;
}

void Atlas::install(Entry& entry) {
    const std::vector<Mipmap> decoded = entry.decoded.get();
    // Set before the check for damage, so that a broken picture is reported once and not decoded
    // again on each request.
    entry.state = Entry::State::Present;
    --decoding_;
    if (decoded.empty()) return entry.picture.source().reportDamage();
    // Wrapping belongs to a whole sheet, so a repeating picture can't share a page.
    Book* book = entry.wrapping == Wrap::clamp ? bookFor(decoded[0].image) : nullptr;
    entry.stays = book == &smallBook_;
    for (const Mipmap& mipmap : decoded) {
        if (book) {
            pack(entry, mipmap, *book);
        } else {
            entry.sheets.push_back(makeSheet(mipmap.image.width, mipmap.image.height, entry.wrapping));
            entry.regions.push_back(entry.sheets.back()->add(mipmap).value_or(Region{}));
        }
    }
}

Atlas::Book* Atlas::bookFor(const Bitmap& image) {
    // The small book is tried first, and what fits neither gets null.
    for (Book* book : {&smallBook_, &mediumBook_}) {
        const bool fits = image.width <= book->pageWidth && image.height <= book->pageHeight;
        if (fits && std::ssize(image.pixels) <= book->mostPixels) return book;
    }
    return nullptr;
}

void Atlas::pack(Entry& entry, const Mipmap& mipmap, Book& book) {
    // The book doesn't keep its page alive, the entries on it do. The lock is null once they are
    // all gone, and a new page is opened.
    std::shared_ptr<Sheet> page = book.openPage.lock();
    std::optional<Region> region = page ? page->add(mipmap) : std::nullopt;
    if (!region) {
        book.openPage = page = makeSheet(book.pageWidth, book.pageHeight, Wrap::clamp);
        region = page->add(mipmap);
    }
    entry.sheets.push_back(page);
    entry.regions.push_back(region.value_or(Region{}));
}

std::shared_ptr<Sheet> Atlas::makeSheet(int width, int height, Wrap wrapping) {
    auto sheet = std::make_shared<Sheet>(device_, width, height, wrapping);
    allSheets_.emplace_back(sheet);
    return sheet;
}

std::size_t Atlas::bytesInUse() {
    // Clears out dead sheets first, so that each lock below finds one.
    std::erase_if(allSheets_, [](const auto& sheet) { return sheet.expired(); });
    std::size_t bytes = 0;
    for (const auto& sheet : allSheets_) bytes += sheet.lock()->bytes();
    return bytes;
}

bool Atlas::releaseOldest() {
    Entry* oldest = nullptr;
    for (Entry& entry : entries_) {
        // Spares entries wanted in this frame or the one before. `endFrame` has already counted
        // up: a picture wanted in frame 7 is kept at 8 and may go at 9.
        const bool isUnused = entry.state == Entry::State::Present && !entry.stays && entry.lastWanted < frame_ - 1;
        if (isUnused && (!oldest || entry.lastWanted < oldest->lastWanted)) oldest = &entry;
    }
    // Drops the entry's hold on its sheets. A shared page is freed only with its last entry, so
    // one release may not lower the total.
    if (oldest) *oldest = {};
    return oldest != nullptr;
}

}  // namespace lirrow
