/*
 * Adds up game time per stage, writes it to two logs and shows it on screen. The recorder fills
 * static totals in each frame, and both the log records and the display read them from there.
 * Stage values, `Slot` and `slotLabels` must keep one common order, because a stage's number
 * serves directly as the index.
 */
#include "menus/logs/PlayTime.h"

#include <cstring>
#include <ctime>
#include <numeric>

#include "core/pair/CharacterManager.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

namespace lirrow {
namespace {

using Recorder = dataAnalyticRecorder;

// The leading spaces keep the entries apart when `BreakDown` joins them into one line.
constexpr std::array slotLabels{"pre", " atmp", " i", " ii", " iii", " iv", " v", " vi", " end"};

std::string slotText(std::size_t slot) {
    return format("{} = {}", slotLabels[slot], Recorder::SecondToMin(Recorder::levelPlayTime[slot]));
}

/// What stands between the numbers where the user's locale writes a date or a time by this pattern.
char separatorOf(const char* pattern, const std::tm& moment, char usual) {
    std::array<char, 64> written{};
    // Lets the C library write the moment in the current locale, only to pick out the first
    // separator: "14:05:09" yields ':'. If none of the four signs occurs, `usual` is used.
    std::strftime(written.data(), written.size(), pattern, &moment);
    const char* separator = std::strpbrk(written.data(), ":/.-");
    return separator ? *separator : usual;
}

/// "hh:mm:ss MM/dd/yyyy", on a clock of twelve hours.
std::string timeAndDate() {
    const std::time_t seconds = std::time(nullptr);
    // Copied, because `localtime` returns a pointer to storage that later calls may overwrite.
    const std::tm now = *std::localtime(&seconds);
    const char inTime = separatorOf("%X", now, ':'), inDate = separatorOf("%x", now, '/');
    // The hour formula turns 0 into 12, 12 into 12 and 13 into 1. Months count from 0 and years
    // from 1900, hence the two additions.
    return format("{:02}{}{:02}{}{:02} {:02}{}{:02}{}{}", (now.tm_hour + 11) % 12 + 1, inTime, now.tm_min, inTime,
                  now.tm_sec, now.tm_mon + 1, inDate, now.tm_mday, inDate, now.tm_year + 1900);
}

std::string_view lineEnd() { return Application::platform() == Platform::Windows ? "\r\n" : "\n"; }

std::string readableRecord() {
    std::string record = format("{0}DATE : {1}{0}OVERALL TIME = {2}{0}BREAK DOWN{0}", lineEnd(), timeAndDate(),
                                Recorder::SecondToMin(Recorder::gameplayTime));
    for (std::size_t slot = 0; slot < slotLabels.size(); ++slot) record += slotText(slot).append(lineEnd());
    return record;
}

std::string spreadsheetRecord() {
    // One line per record: date, overall seconds, then the nine stages. Each number is rounded by
    // itself, so stages of 10.4 and 10.4 appear as 10 and 10 beside a total of 21.
    std::string record = format("{}{}  {}", lineEnd(), timeAndDate(), roundToInt(Recorder::gameplayTime));
    for (const float time : Recorder::levelPlayTime) record += format(" {}", roundToInt(time));
    return record;
}

std::filesystem::path logFolder() { return Application::settings.dataFolder / "TimeData"; }

void appendTo(std::string_view log, std::string_view record) {
    const std::filesystem::path file = logFolder() / log;
    // A failed write leaves a warning and lets the game go on.
    if (!files::append(file, record)) Log::warning(format("Cannot write {}", file.string()));
}

}  // namespace

bool dataAnalyticRecorder::NonePCPlatforms() {
    return Application::platform() != Platform::MacOS && Application::platform() != Platform::Windows;
}

std::string dataAnalyticRecorder::SecondToMin(float t) {
    // Rounding before the split keeps the seconds below 60: 119.7 becomes 120, thus 2 minutes and
    // 0 seconds.
    const int wholeSeconds = roundToInt(t);
    return format("{}:{} ", wholeSeconds / 60, wholeSeconds % 60);
}

void dataAnalyticRecorder::onStart() {
    if (NonePCPlatforms()) return setEnabled(false);
    // The totals are static and would otherwise carry over from an earlier recorder.
    levelPlayTime = {};
    // Passed so that a failure does not throw; a folder that could not be made shows up when
    // `appendTo` fails.
    std::error_code reportedOnWriting;
    std::filesystem::create_directories(logFolder(), reportedOnWriting);
}

void dataAnalyticRecorder::onFrame() {
    // `at` throws if a stage has no slot.
    levelPlayTime.at(static_cast<std::size_t>(CharacterManager::gameStage)) += Time::delta();
    // Summed afresh from the stages, so the total cannot drift from its parts.
    gameplayTime = std::accumulate(levelPlayTime.begin(), levelPlayTime.end(), 0.f);
}

void dataAnalyticRecorder::onDisable() {
    // Repeats the check in `onStart`, since switching off there can lead here. The totals are not
    // cleared, so a later record without a new start includes this one's time.
    if (NonePCPlatforms()) return;
    appendTo("timeData.txt", readableRecord());
    appendTo("timeDataForExecel.txt", spreadsheetRecord());
}

std::string dataAnalyticDisplay::BreakDown() {
    std::string line;
    for (std::size_t slot = 0; slot < slotLabels.size(); ++slot) {
        // The overall time still includes this stage, so the entries shown may add up to less.
        if (slot != Recorder::vi) line += slotText(slot);
    }
    return line;
}

void dataAnalyticDisplay::onDrawScreen() {
    const auto label = [](float top, std::string_view text) {
        Screen::drawText({15, top, Screen::width(), Screen::height()}, text,
                         {.size = 14, .align = Align::TopLeft, .weight = TextStyle::Weight::Regular});
    };
    label(0, "Overall Gameplay Time = " + SecondToMin(Recorder::gameplayTime));
    label(20, BreakDown());
}

}  // namespace lirrow
