// gelatower: parses the command line, answers --help and --version, and hands over to appMain. Whatever
// escapes the run ends it with one line naming the exception and status 1; the summary asked for is
// written all the same, with that error counted.

#include <iostream>

#include "app/AppMain.h"
#include "app/CommandLine.h"
#include "app/Product.h"
#include "app/RunSummary.h"
#include "app/UncaughtException.h"

int main(int argc, char** argv) {
    app::installTerminateHandler();
    app::CommandLineResult parsed = app::CommandLine::parse(argc, argv);
    const app::Options& options = parsed.options;
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << app::CommandLine::helpText();
        return 0;
    }
    if (options.version) {
        std::cout << app::kProgramName << ' ' << app::kVersion << '\n';
        return 0;
    }
    platform::RunStats stats;
    app::RunSummary summary;
    int status = 0;
    try {
        status = app::appMain(options, stats, summary);
    } catch (...) {
        status = app::reportUncaughtException();
    }
    // Usage errors (status 2) and validation are not runs.
    if (status != 2 && !options.validate && !options.summaryFile.empty()) {
        summary.finish(stats);
        if (!summary.write(options.summaryFile)) status = 1;
    }
    return status;
}
