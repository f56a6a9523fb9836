#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

/// The part of the binary serialization format MS-NRBF that a save needs: one object whose members
/// are booleans, 32-bit integers and further such objects, written inline.
namespace lirrow::nrbf {

using Bytes = std::vector<std::uint8_t>;

struct Member;

/// An instance of a class. It does not own its names: those of a read object point into the stream.
struct Instance {
    std::string_view className;
    std::vector<Member> members;
};

struct Member {
    std::string_view name;
    std::variant<bool, std::int32_t, Instance> value;
};

/// The stream is cut short, malformed, or holds something other than what is described above.
struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A whole stream with `root` as its root object and every class in the one named library.
Bytes write(const Instance& root, std::string_view libraryName);

/// The root object of a whole stream. Whatever the stream claims, time and memory stay in proportion
/// to its size. Throws FormatError.
Instance read(std::span<const std::uint8_t> stream);

}  // namespace lirrow::nrbf
