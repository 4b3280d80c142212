// gelatower: parses the command line and hands over to appMain (platform/app/AppMain.h).

#include <iostream>

#include "platform/app/AppMain.h"
#include "platform/app/CommandLine.h"

int main(int argc, char** argv) {
    platform::CommandLineResult parsed = platform::CommandLine::parse(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << '\n';
        return 2;
    }
    return platform::appMain(parsed.options);
}
