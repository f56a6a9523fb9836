/*
 * Converts the save record to and from a byte stream. A single list of fields drives both
 * directions: saving turns each field into a named member, and loading finds each member by name
 * and checks it. Booleans are stored directly, enumerations as small nested objects that hold a
 * number.
 */
#include "core/save/GameData.h"

namespace lirrow {
namespace {

// Written with every save. Loading checks that a library was named, but does not compare this
// text.
constexpr std::string_view libraryName = "Lirrow, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view recordName = "GameData", numberName = "value__";

/// How the file names an enumeration, and its highest value.
template <class Enum>
struct EnumType {
    std::string_view name;
    Enum last;
};

// The argument only picks the overload; its value is ignored. The last enumerator is the upper
// bound when loading, so one added after it must be named here or saves that hold it are refused.
constexpr auto typeOf(CharacterManager::iOS_CONTROL_SCHEME) {
    return EnumType{"CharacterManager+iOS_CONTROL_SCHEME", CharacterManager::iOS_CONTROL_SCHEME::VERTICAL_SPLIT};
}
constexpr auto typeOf(GameData::Level) { return EnumType{"TestManager+TESTINGLEVEL", GameData::Level::Credit}; }
constexpr auto typeOf(LANGUAGE) { return EnumType{"LANGUAGE", LANGUAGE::CNT}; }

/// In the file's order.
void forEachField(auto& record, auto visit) {
    // A field left out of this list is neither saved nor loaded. The names are the keys by which
    // loading finds the members, so renaming one makes existing saves unreadable.
    visit("beginningSceneSkippable", record.beginningSceneSkippable);
    visit("twoplayersUnlockHintShownDone", record.twoplayersUnlockHintShownDone);
    visit("twoPlayersUnlocked", record.twoPlayersUnlocked);
    visit("wasPlayingTwoPlayers", record.wasPlayingTwoPlayers);
    visit("controlScheme", record.controlScheme);
    visit("levelToContinue", record.levelToContinue);
    visit("singlePlayerLevelUnlocked", record.singlePlayerLevelUnlocked);
    visit("twoPlayersLevelUnlocked", record.twoPlayersLevelUnlocked);
    visit("language", record.language);
}

// A bool prefers this exact match; any other type goes to the template below and needs a typeOf
// overload.
nrbf::Member toMember(std::string_view name, bool flag) { return {name, flag}; }

nrbf::Member toMember(std::string_view name, auto value) {
    // LANGUAGE::EN becomes an object of class LANGUAGE whose only member, value__, is 1.
    return {name, nrbf::Instance{typeOf(value).name, {{numberName, static_cast<std::int32_t>(value)}}}};
}

template <class Value>
const Value& memberOf(const nrbf::Instance& owner, std::string_view className, std::string_view name) {
    const auto member = std::ranges::find(owner.members, name, &nrbf::Member::name);
    // Class, member name and stored type must all agree. The result refers into the owner, which
    // has to outlive it.
    if (owner.className != className || member == owner.members.end() || !std::holds_alternative<Value>(member->value))
        throw nrbf::FormatError(format("{}.{} is missing", className, name));
    return std::get<Value>(member->value);
}

void readField(const nrbf::Instance& record, std::string_view name, bool& flag) {
    flag = memberOf<bool>(record, recordName, name);
}

template <class Enum>
void readField(const nrbf::Instance& record, std::string_view name, Enum& value) {
    const EnumType type = typeOf(value);
    const auto& stored = memberOf<nrbf::Instance>(record, recordName, name);
    const std::int32_t number = memberOf<std::int32_t>(stored, type.name, numberName);
    // The check comes before the cast, so no value outside the enumeration gets into the record.
    // For the language 0 to 2 pass, and 3 throws "language is 3".
    if (number < 0 || number > static_cast<int>(type.last)) throw nrbf::FormatError(format("{} is {}", name, number));
    value = static_cast<Enum>(number);
}

}  // namespace

nrbf::Bytes GameData::serialize() const {
    nrbf::Instance record{recordName};
    forEachField(*this, [&](std::string_view name, auto value) { record.members.push_back(toMember(name, value)); });
    return nrbf::write(record, libraryName);
}

GameData GameData::deserialize(std::span<const std::uint8_t> stream) {
    const nrbf::Instance record = nrbf::read(stream);
    GameData data;
    // Members may stand in any order, and extra ones are ignored. A bad field throws before the
    // return, so the caller never gets a half-filled record.
    forEachField(data, [&](std::string_view name, auto& value) { readField(record, name, value); });
    return data;
}

}  // namespace lirrow
