#pragma once
// The name a file that cannot be read is kept under, beside it: "<path>.unreadable-<UTC time>"
// ("prefs.json.unreadable-20250301-142512"), with "-2", "-3", ... added when that name is taken, so an
// earlier copy is never replaced.

#include <string>

namespace platform {

std::string asideName(const std::string& path);

}  // namespace platform
