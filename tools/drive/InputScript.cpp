/*
 * Turns a text file of timed input into calls on the engine's input. Each line holds a time, a
 * verb and what the verb needs, and anything after a # is ignored. The constructor reads the whole
 * file into a list of times and ready-made calls, sorted by time, so that mistakes show before the
 * game starts; playUntil then makes the calls that are due and moves on through the list.
 */
#include "drive/InputScript.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

std::map<std::string, Key> keysByName() {
    std::map<std::string, Key> keys{{"Left", Key::Left},     {"Right", Key::Right},     {"Up", Key::Up},
                                    {"Down", Key::Down},     {"Return", Key::Return},   {"Space", Key::Space},
                                    {"Escape", Key::Escape}, {"PadLeft", Key::PadLeft}, {"PadRight", Key::PadRight},
                                    {"PadUp", Key::PadUp},   {"PadDown", Key::PadDown}, {"Mouse0", Key::Mouse0}};
    // Letters and pad buttons are counted up from the first of their kind, so Key must keep A to Z
    // and Pad0 to Pad12 in unbroken order: Pad3 is Pad0 plus 3.
    const auto after = [](Key first, int count) { return static_cast<Key>(static_cast<int>(first) + count); };
    for (char letter = 'A'; letter <= 'Z'; ++letter) keys[{letter}] = after(Key::A, letter - 'A');
    for (int button = 0; button <= 12; ++button) keys[format("Pad{}", button)] = after(Key::Pad0, button);
    return keys;
}

// Also throws for a word that does not read as the wanted type; the constructor adds the file and
// line.
template <class Value>
Value take(std::istream& words) {
    Value value{};
    if (!(words >> value)) throw std::invalid_argument("a word or number is missing");
    return value;
}

template <class Value>
Value takeOneOf(std::istream& words, const std::map<std::string, Value>& known) {
    const auto word = take<std::string>(words);
    if (!known.contains(word)) throw std::invalid_argument(format("\"{}\" is not known", word));
    return known.at(word);
}

// The braces matter: they fix the order of evaluation, so the first number read is x. The
// arguments of an ordinary call could be read in either order.
Vec2 takePoint(std::istream& words) { return {take<float>(words), take<float>(words)}; }

// Reads the arguments now and gives back a call to be made later.
std::function<void()> takeEvent(std::istream& words) {
    static const auto keys = keysByName();
    const auto verb = take<std::string>(words);
    if (verb == "down" || verb == "up") return std::bind_front(InputFeed::key, takeOneOf(words, keys), verb == "down");
    if (verb == "lift") return std::bind_front(InputFeed::lift, take<long>(words));
    if (verb == "mouse") return std::bind_front(InputFeed::mouse, takePoint(words));
    if (verb == "background") return [] { Engine::pauseApplication(true); };
    if (verb == "gamepad")
        return std::bind_front(InputFeed::gamepad, takeOneOf<bool>(words, {{"on", true}, {"off", false}}));
    if (verb == "touch") {
        // Read into a local first, because the point comes from the same stream and arguments have
        // no fixed order.
        const auto finger = take<long>(words);
        return std::bind_front(InputFeed::touch, finger, takePoint(words));
    }
    if (verb == "trigger") {
        const auto side = takeOneOf<Trigger>(words, {{"left", Trigger::Left}, {"right", Trigger::Right}});
        return std::bind_front(InputFeed::trigger, side, take<float>(words));
    }
    throw std::invalid_argument(format("\"{}\" is not an event", verb));
}

}  // namespace

InputScript::InputScript(const std::filesystem::path& file) {
    std::ifstream lines(file);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line.substr(0, line.find('#')));
        // Skips lines that are blank or hold nothing but a comment.
        if ((words >> std::ws).eof()) continue;
        try {
            events_.push_back({take<double>(words), takeEvent(words)});
            if (!(words >> std::ws).eof()) throw std::invalid_argument("there is more than an event takes");
        } catch (const std::invalid_argument& fault) {
            throw std::invalid_argument(format("{}, line {}: {}", file.string(), number, fault.what()));
        }
    }
    // The loop also stops when the file cannot be opened or read, and then the end was never
    // reached.
    if (!lines.eof()) throw std::invalid_argument(format("cannot read {}", file.string()));
    // Stable, so that events at the same time happen in the order of the file, such as a key going
    // down and then up.
    std::ranges::stable_sort(events_, {}, &Event::time);
}

// An event between two frames waits for the later one: at 10 fps, one at 0.05 happens at 0.1.
// Several that are due happen together, and none happens twice.
void InputScript::playUntil(double time) {
    constexpr double rounding = 1e-9;
    while (!isOver() && events_[next_].time <= time + rounding) events_[next_++].happen();
}

}  // namespace lirrow
