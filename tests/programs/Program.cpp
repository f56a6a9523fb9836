/*
 * Runs the built programs through the shell inside a scratch folder made for each test and removed
 * after it. shell() writes the command to a script, runs it and gathers the exit status and both
 * output streams; drive() and driveCleanly() build on it, and Outcome picks numbers and names out
 * of the driver's summary.
 */
#include "programs/Program.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include <sys/wait.h>

#include "backends/headless/ScratchFolder.h"
#include "backends/sdl/Desktop.h"
#include "engine/system/Log.h"

namespace lirrow {

double Program::Outcome::figure(const std::string& name) const {
    const std::string key = format("\"{}\": ", name);
    const auto at = out.find(key);
    // A missing figure gives -1, so a run that printed no summary cannot pass for one with 0
    // warnings.
    return at == std::string::npos ? -1 : std::stod(out.substr(at + key.size()));
}

std::vector<std::string> Program::Outcome::names(const std::string& list) const {
    const auto at = out.find(format("\"{}\": [", list));
    std::istringstream text(at == std::string::npos ? "" : out.substr(out.find('[', at)));
    std::vector<std::string> found;
    // Quoted names are gathered at any depth until the list's own bracket closes: [["a", 1], ["b",
    // 2]] gives a and b. A missing list leaves the text empty, and the result with it.
    for (int depth = 0; text.peek() != EOF;) {
        if (text.peek() == '"') text >> std::quoted(found.emplace_back());
        const int mark = text.get();
        depth += static_cast<int>(mark == '[') - static_cast<int>(mark == ']');
        if (depth == 0) break;
    }
    return found;
}

Program::Program() : folder(makeScratchFolder()) {}
Program::~Program() { std::filesystem::remove_all(folder); }

Program::Outcome Program::shell(const std::string& command) const {
    // The command goes through a file, so its own quotes cannot clash with those of the line
    // below.
    write("command.sh", command);
    const std::string line = format("cd '{}' && PATH='{}':\"$PATH\" bash command.sh >out.txt 2>log.txt",
                                    folder.string(), Desktop::programFolder().string());
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), read("out.txt"), read("log.txt")};
}

Program::Outcome Program::driveCleanly(const std::string& arguments) const {
    Outcome outcome = drive(arguments);
    // EXPECT rather than ASSERT, as the outcome still has to be returned.
    EXPECT_TRUE(outcome.status == 0 && outcome.figure("warnings") == 0)
        << "lirrow-drive " << arguments << "\n"
        << outcome.log << outcome.out.substr(0, outcome.out.find("\"components\""));
    return outcome;
}

void Program::write(const std::string& file, const std::string& text) const { std::ofstream(folder / file) << text; }

std::string Program::read(const std::string& file) const {
    std::ostringstream text;
    // A file that is missing reads as empty text.
    text << std::ifstream(folder / file).rdbuf();
    return text.str();
}

}  // namespace lirrow
