/*
 * Formats storage failures for the error log, so the FileResult template's header needs no Log.h.
 */
#include "platform/storage/FileResult.h"

#include "platform/core/Log.h"

namespace platform {

void logFileFailure(std::string_view operation, const std::string& error) {
    Log::error("[{0}] {1}", operation, error);
}

}  // namespace platform
