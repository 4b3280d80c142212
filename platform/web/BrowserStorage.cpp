#include "platform/web/BrowserStorage.h"

#include <cstdlib>
#include <string>

#include <emscripten.h>

#include "platform/core/Log.h"

namespace platform {

namespace {

EM_JS(void, gelatower_persist_storage, (), {
    if (Module.gelatowerPersistStorage) Module.gelatowerPersistStorage();
});

// The browser's reason for refusing the storage, or null when it gave none or did not refuse (malloc'd).
EM_JS(char*, gelatower_storage_refusal, (), {
    var reason = Module.gelatowerStorageRefusal;
    if (!reason) return 0;
    var text = String(reason);
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

}  // namespace

void BrowserStorage::persist() {
    gelatower_persist_storage();
}

void BrowserStorage::warnIfRefused() {
    static bool warned = false;
    if (warned) return;
    warned = true;
    char* reason = gelatower_storage_refusal();
    if (!reason) return;
    Log::warning("[BrowserStorage] The browser refuses persistent storage ({0}); progress is kept for this "
                 "session only",
                 std::string(reason));
    std::free(reason);
}

}  // namespace platform
