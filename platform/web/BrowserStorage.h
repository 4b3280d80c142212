#pragma once
// BrowserStorage: the web build's persistent data. The page (page.js) mounts the browser's IndexedDB
// storage (emscripten's IDBFS) at the data folder and reads it back before the program starts; files are
// written to memory as usual, and persist() copies the folder to IndexedDB after each completed write
// (AtomicFile::replace). Copies do not overlap: a write during a copy starts one more when it ends.
//
// A browser may refuse the storage (private browsing): the page then keeps the files in memory for the
// session only, and warnIfRefused() logs one warning saying so.

namespace platform {

class BrowserStorage {
  public:
    // Starts a copy of the data folder to the browser's storage; nothing when the storage was refused.
    static void persist();
    // One warning, the first time it is called, when the browser refused the storage.
    static void warnIfRefused();
};

}  // namespace platform
