/*
 * Puts the real engine around each test: the constructor catches the log, prepares the game in a
 * scratch folder and begins with an empty scene, and the destructor undoes this and judges the
 * error count. All stepping goes through run, one frame of 1 / fps at a time.
 */
#include "support/EngineTest.h"

#include "app/Setup.h"
#include "backends/headless/ScratchFolder.h"
#include "engine/Engine.h"

namespace lirrow {

EngineTest::EngineTest() : folder(makeScratchFolder()) {
    if (Scenes::count() > 0) throw std::logic_error("every case needs a process of its own: run the tests with ctest");
    // Set before the game is prepared, so that lines logged during that are kept too.
    Log::setSink([this](Log::Level level, std::string_view line) {
        lines_.emplace_back(line);
        if (level >= Log::Level::Warning) fmt::print("logged: {}\n", line);
    });
    keepFilesIn(folder);
    prepareGame();
    Engine::begin(Scenes::define("test", [this](Object& root) { root_ = root; }));
}

EngineTest::~EngineTest() {
    // Ended before the count is read, so that errors logged while the engine shuts down also fail
    // the test.
    Engine::end();
    EXPECT_EQ(Log::errorCount(), expectedErrors) << "script errors";
    // The sink holds a pointer to this object and must be gone before the object is.
    Log::setSink({});
    std::filesystem::remove_all(folder);
}

void EngineTest::load(std::string_view scene) {
    Scenes::load(Scenes::indexOf(scene).value());
    run();
}

void EngineTest::run(int frames) {
    for (int i = 0; i < frames; ++i) Engine::frame(1 / fps, /*draw=*/true);
}

void EngineTest::runFor(float realSeconds) { run(roundToInt(realSeconds * fps)); }

bool EngineTest::runUntil(const std::function<bool()>& done, float realSeconds) {
    // The condition is checked before each frame and once more at the end, so it is called again
    // after it has held: 3 seconds at 60 fps make up to 181 calls for 180 frames.
    for (int left = roundToInt(realSeconds * fps); left > 0 && !done(); --left) run();
    return done();
}

void EngineTest::press(Key key) {
    hold(key);
    run();
    release(key);
    run();
}

void EngineTest::tap(Vec2 pixel) {
    InputFeed::touch(0, pixel);
    run();
    InputFeed::lift(0);
    run();
}

int EngineTest::logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines_, [&](const auto& line) { return line.find(text) != line.npos; }));
}

}  // namespace lirrow
