/*
 * Picks a free name from the path, a UTC stamp to the second and, on a clash, a counter; it
 * creates nothing itself.
 */
#include "platform/storage/AsideName.h"

#include <ctime>
#include <filesystem>

namespace platform {

std::string asideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path + ".unreadable-" + stamp;
    std::string name = base;
    std::error_code ec;
    // Links are not followed, so a dangling link counts as taken.
    for (int n = 2; std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found;
         ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace platform
