/*
 * Counts warnings and errors and passes lines to the sink, or to standard error if none is set.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <set>

#include "engine/system/Application.h"

namespace lirrow {
namespace {

Log::Sink sink;
int warnings = 0, errors = 0;
std::set<std::string, std::less<>> errorsShown;

void write(Log::Level level, std::string_view line) {
    // In the order of Level. A sink gets the level instead of a prefix.
    static constexpr const char* prefixes[] = {"debug: ", "", "warning: ", "error: "};
    if (sink) return sink(level, line);
    fmt::print(stderr, "{}{}\n", prefixes[static_cast<int>(level)], line);
}

}  // namespace

void Log::debug(std::string_view line) {
    if (Application::isDeveloper()) write(Level::Debug, line);
}

void Log::info(std::string_view line) { write(Level::Info, line); }

void Log::warning(std::string_view line) {
    ++warnings;
    write(Level::Warning, line);
}

void Log::error(std::string_view line) {
    ++errors;
    // The insertion succeeds only for a text that is new, so a repeated error is counted but not
    // written.
    if (errorsShown.emplace(line).second) write(Level::Error, line);
}

int Log::warningCount() { return warnings; }
int Log::errorCount() { return errors; }
void Log::setSink(Sink newSink) { sink = std::move(newSink); }

}  // namespace lirrow
