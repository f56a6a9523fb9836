/*
 * Writes and reads a small part of the .NET binary serialization format: one root object whose
 * members are booleans, 32-bit integers or nested objects. The writer puts out a header, a
 * library, the root with its members in line, and an end mark. The reader takes the same sequence
 * from the front of a shrinking span and throws FormatError at the first thing it does not expect.
 * Both remember class descriptions by id, because a class is described in full only at its first
 * object.
 */
#include "core/save/Nrbf.h"

#include <map>
#include <set>

namespace lirrow::nrbf {
namespace {

// Only these kinds of record are handled; the reader refuses a stream that holds another where it
// expects a record.
enum class Record : std::uint8_t {
    header = 0x00,
    classWithId = 0x01,
    classWithMembersAndTypes = 0x05,
    messageEnd = 0x0B,
    library = 0x0C,
};
enum class BinaryType : std::uint8_t { primitive = 0, libraryClass = 4 };
enum class Primitive : std::uint8_t { boolean = 1, int32 = 8 };

constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;

// A string's length is written in groups of seven bits, lowest first; the top bit says that more follow.
constexpr unsigned groupBits = 7;
constexpr unsigned groupMask = 0x7F;
constexpr unsigned moreGroups = 0x80;
// Five groups carry 35 bits, more than a 32-bit size holds, which is why the reader gathers
// lengths in 64 bits.
constexpr unsigned maxGroups = 5;

class Writer {
public:
    // Moves the bytes out, so it can be called only on a writer that is being given up.
    Bytes stream(const Instance& root, std::string_view libraryName) && {
        put(Record::header, rootId, noHeaderId, majorVersion, minorVersion);
        put(Record::library, libraryId, libraryName);
        putInstance(root, rootId);
        put(Record::messageEnd);
        return std::move(bytes);
    }

private:
    static constexpr std::int32_t rootId = 1;
    static constexpr std::int32_t libraryId = 2;
    static constexpr std::int32_t noHeaderId = -1;

    void putInstance(const Instance& instance, std::int32_t id) {
        // Classes are told apart by name alone, so all instances of one class must have the same
        // members in the same order. In a game save the first level is described under id -4, and
        // the next two, -5 and -6, just refer back to -4.
        const auto [described, isNew] = descriptionIds.emplace(instance.className, id);
        if (isNew)
            putDescription(instance, id);
        else
            put(Record::classWithId, id, described->second);
        for (const Member& member : instance.members)
            std::visit([this](const auto& value) { putOne(value); }, member.value);
    }

    void putDescription(const Instance& instance, std::int32_t id) {
        // The description goes column by column: all names, then all kinds, then the detail of
        // each kind. The reader's slots() takes them in the same order, so the two must change
        // together.
        put(Record::classWithMembersAndTypes, id, instance.className,
            static_cast<std::int32_t>(instance.members.size()));
        for (const Member& member : instance.members) put(member.name);
        for (const Member& member : instance.members)
            put(std::holds_alternative<Instance>(member.value) ? BinaryType::libraryClass : BinaryType::primitive);
        for (const Member& member : instance.members) {
            if (const auto* nested = std::get_if<Instance>(&member.value))
                put(nested->className, libraryId);
            else
                put(std::holds_alternative<bool>(member.value) ? Primitive::boolean : Primitive::int32);
        }
        put(libraryId);
    }

    // The argument's type picks the encoding, so counts are cast to int32 first. A bare string
    // literal would be written as a boolean, since a pointer converts to bool ahead of
    // string_view.
    template <class... Values>
    void put(const Values&... values) {
        (putOne(values), ...);
    }

    template <class Code>
    requires std::is_enum_v<Code>
    void putOne(Code code) { bytes.push_back(static_cast<std::uint8_t>(code)); }

    void putOne(bool flag) { bytes.push_back(flag ? 1 : 0); }

    void putOne(std::int32_t number) {
        // Lowest byte first, so -1 becomes four bytes of 0xFF.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(number >> shift));
    }

    void putOne(std::string_view text) {
        std::size_t length = text.size();
        // A length of 300 is written as 0xAC 0x02: the low seven bits, 44, with the top bit set,
        // then the remaining 2.
        for (; length > groupMask; length >>= groupBits)
            bytes.push_back(static_cast<std::uint8_t>(length | moreGroups));
        bytes.push_back(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    /// Nothing refers to an inline value, which the format marks with a negative id.
    void putOne(const Instance& nested) { putInstance(nested, -++lastId); }

    Bytes bytes;
    std::map<std::string_view, std::int32_t> descriptionIds;
    // Counts on from the library's id, so the first nested object gets -3 and no id is given
    // twice.
    std::int32_t lastId = libraryId;
};

void require(bool condition, const char* problem) {
    if (!condition) throw FormatError(problem);
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> stream) : rest(stream) {}

    Instance root() {
        require(code<Record>() == Record::header, "no header");
        const std::int32_t rootId = int32();
        int32();  // the id of a remote call's headers
        // The two calls read one after the other, major version first, because && evaluates from
        // left to right.
        require(int32() == majorVersion && int32() == minorVersion, "unknown version");
        Instance result = instance(0);
        // The first class described is that of the outermost object, so this checks that the
        // header's root id is that object's own.
        require(descriptions.contains(rootId) && descriptions.at(rootId).isRoot, "the root is missing");
        require(nextRecord() == Record::messageEnd, "no end after the root");
        return result;
    }

private:
    // The root is at depth 0, so objects may nest three levels below it. The bound is needed
    // because a class can name itself as a member through an earlier id.
    static constexpr int maxDepth = 4;

    struct Slot {
        std::string_view name;
        BinaryType type = BinaryType::primitive;
        Primitive primitive = Primitive::boolean;
    };

    struct Description {
        std::string_view className;
        std::vector<Slot> slots;
        bool isRoot = false;
    };

    Instance instance(int depth) {
        require(depth < maxDepth, "nested too deeply");
        // The reference stays valid while nested members add descriptions, because inserting into
        // a std::map moves no elements. A vector or a hash map with open addressing would break
        // this.
        const Description& described = description();
        Instance result{described.className, {}};
        for (const Slot& slot : described.slots) result.members.push_back(member(slot, depth));
        return result;
    }

    Member member(const Slot& slot, int depth) {
        if (slot.type == BinaryType::libraryClass) return {slot.name, instance(depth + 1)};
        if (slot.primitive == Primitive::int32) return {slot.name, int32()};
        const std::uint8_t flag = byte();
        require(flag <= 1, "a boolean is neither 0 nor 1");
        return {slot.name, flag == 1};
    }

    /// Reads the head of an object's record: a new description of its class, or the id of an earlier one.
    const Description& description() {
        const Record record = nextRecord();
        require(record == Record::classWithId || record == Record::classWithMembersAndTypes, "an object is missing");
        // Read for both kinds of record, since it comes first in each. For a reference to an
        // earlier class it is dropped, and the id that follows finds the description.
        const std::int32_t id = int32();
        if (record == Record::classWithId) {
            const auto earlier = descriptions.find(int32());
            require(earlier != descriptions.end(), "a class was never described");
            return earlier->second;
        }
        // Braces evaluate from left to right, so the name is read before the slots, as they stand
        // in the stream. The emptiness test runs before the insertion and is therefore true only
        // for the first description.
        const auto [added, isNew] = descriptions.emplace(id, Description{text(), slots(), descriptions.empty()});
        require(isNew, "an id is used twice");
        requireLibrary();
        return added->second;
    }

    std::vector<Slot> slots() {
        const std::int32_t count = int32();
        require(count >= 0, "a negative member count");
        std::vector<Slot> result;  // grown name by name, so that a false count runs into the stream's end
        for (std::int32_t i = 0; i < count; ++i) result.push_back({text()});
        // The kinds and their details form two further runs after the names, so the three loops
        // cannot be merged.
        for (Slot& slot : result) slot.type = code<BinaryType>();
        for (Slot& slot : result) readTypeDetail(slot);
        return result;
    }

    void readTypeDetail(Slot& slot) {
        if (slot.type == BinaryType::libraryClass) {
            text();  // the declared class; the value's own record names it again
            requireLibrary();
            return;
        }
        require(slot.type == BinaryType::primitive, "an unexpected kind of member");
        slot.primitive = code<Primitive>();
        require(slot.primitive == Primitive::boolean || slot.primitive == Primitive::int32, "an unexpected primitive");
    }

    /// The next record's kind, past the library records that may stand before any object.
    Record nextRecord() {
        auto record = code<Record>();
        for (; record == Record::library; record = code<Record>()) {
            libraryIds.insert(int32());
            text();
        }
        return record;
    }

    // Takes four bytes from the stream as well as checking them, so it must be called exactly
    // where a library id stands.
    void requireLibrary() { require(libraryIds.contains(int32()), "a library was never named"); }

    std::span<const std::uint8_t> take(std::uint64_t count) {
        // All reading passes through here, so this one test keeps it within the stream. It
        // compares in 64 bits before the cast, so a huge length cannot shrink to a small one.
        require(count <= rest.size(), "cut short");
        const auto taken = rest.first(static_cast<std::size_t>(count));
        rest = rest.subspan(taken.size());
        return taken;
    }

    std::uint8_t byte() { return take(1).front(); }

    template <class Code>
    Code code() {
        // A byte that matches no enumerator is still a valid value of the enumeration, so the
        // callers have to test for the ones they accept.
        return static_cast<Code>(byte());
    }

    std::int32_t int32() {
        // Gathered unsigned, so that the top byte can be shifted into the sign bit. The bytes FD
        // FF FF FF give -3.
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{byte()} << shift;
        return static_cast<std::int32_t>(bits);
    }

    std::string_view text() {
        const auto letters = take(textLength());
        // A view into the stream, not a copy: the stream's bytes must outlive it.
        return {reinterpret_cast<const char*>(letters.data()), letters.size()};
    }

    std::uint64_t textLength() {
        std::uint64_t length = 0;
        for (unsigned group = 0; group < maxGroups; ++group) {
            const std::uint8_t bits = byte();
            // For 0xAC 0x02 the first group gives 44 and the second 2 shifted by 7, which is 256,
            // so the length is 300.
            length |= std::uint64_t{bits & groupMask} << (group * groupBits);
            if ((bits & moreGroups) == 0) return length;
        }
        // Reached when the fifth group still announces another.
        throw FormatError("a string's length has no end");
    }

    // What has not been read yet; its front is the current position.
    std::span<const std::uint8_t> rest;
    std::map<std::int32_t, Description> descriptions;
    std::set<std::int32_t> libraryIds;
};

}  // namespace

Bytes write(const Instance& root, std::string_view libraryName) { return Writer().stream(root, libraryName); }

Instance read(std::span<const std::uint8_t> stream) { return Reader(stream).root(); }

}  // namespace lirrow::nrbf
