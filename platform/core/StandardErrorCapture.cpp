/*
 * Points descriptor 2 at a temporary file while keeping a duplicate of the old descriptor, then
 * swaps the duplicate back and reads the file.
 */
#include "platform/core/StandardErrorCapture.h"

#include <unistd.h>

namespace platform {

StandardErrorCapture::StandardErrorCapture() {
    std::fflush(stderr);
    file_ = std::tmpfile();
    if (!file_) return;
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(fileno(file_), STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        saved_ = -1;
        std::fclose(file_);
        file_ = nullptr;
    }
}

StandardErrorCapture::~StandardErrorCapture() {
    restore();
    if (file_) std::fclose(file_);
}

void StandardErrorCapture::restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
}

std::string StandardErrorCapture::finish() {
    restore();
    if (!file_) return {};
    std::string text(kMaxBytes, '\0');
    // The redirected descriptor shares its offset with file_, which the writes have left at the
    // end; without rewinding, the read would find nothing.
    std::rewind(file_);
    text.resize(std::fread(text.data(), 1, text.size(), file_));
    std::fclose(file_);
    file_ = nullptr;
    return text;
}

}  // namespace platform
