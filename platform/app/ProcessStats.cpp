#include "platform/app/ProcessStats.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace platform {

namespace {

// Taken among the program's first static initialisers, right after the dynamic loader has run.
__attribute__((init_priority(101))) const std::chrono::steady_clock::time_point kFirstInitialiser =
    std::chrono::steady_clock::now();

// Milliseconds since /proc's start time less one tick, or 0 when it cannot be read.
double sinceSystemStart() {
    // Field 22 of /proc/self/stat is the start time in clock ticks after boot; the command name (field
    // 2) is in parentheses and may hold spaces, so fields are counted after its closing one.
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        if (!(fields >> field)) return 0.0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0.0;
    const double started = std::stod(field) / static_cast<double>(ticksPerSecond);
    const double elapsed = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
                           started - 1.0 / static_cast<double>(ticksPerSecond);
    return elapsed > 0.0 ? elapsed * 1000.0 : 0.0;
}

}  // namespace

double ProcessStats::millisecondsSinceStart() {
    const double sinceInitialiser =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kFirstInitialiser)
            .count();
    return std::max(sinceInitialiser, sinceSystemStart());
}

double ProcessStats::peakResidentMegabytes() {
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        std::istringstream value(line.substr(6));
        double kilobytes = 0.0;
        value >> kilobytes;
        return kilobytes / 1024.0;
    }
    return 0.0;
}

}  // namespace platform
