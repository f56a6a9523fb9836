/*
 * Reads the options, builds the Drive and runs it; an invalid_argument is refused here only if
 * building threw it, not run().
 */
#include "drive/Drive.h"

int main(int argc, char** argv) {
    using namespace lirrow;
    return runProgram([&] {
        DriveOptions options;
        if (const auto status = options.read(argc, argv, "Runs Lirrow without a window", options.own())) return *status;
        std::optional<Drive> drive;
        try {
            drive.emplace(options);
        } catch (const std::invalid_argument& fault) {
            return refuse(fault.what());
        }
        return drive->run();
    });
}
