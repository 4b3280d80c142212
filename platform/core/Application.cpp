/*
 * Keeps the application's settings, quit flags and signals in one process-wide State that the
 * static methods read and write. The notify calls pass an event first to the current engine, if
 * one exists, and then to the signal's subscribers. Asking to quit and quitting are separate:
 * quit() only raises a flag for others to poll, while notifyQuit() delivers the news.
 */
#include "platform/core/Application.h"

#include <utility>

#include "platform/core/DeviceTarget.h"
#include "platform/core/Engine.h"

namespace platform {

namespace {
struct State {
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool quitting = false;
    bool quitRequested = false;
    std::string dataDirectory;  // as the host handed it; empty before
    Signal<bool> paused{"paused"};
    Signal<bool> focus{"focusChanged"};
    Signal<> quit{"quitting"};
    Signal<Scene&, LoadSceneMode> sceneLoaded{"sceneLoaded"};
    Signal<Scene&> sceneUnloaded{"sceneUnloaded"};
    Signal<int, int> activeSceneChanged{"activeSceneChanged"};
};
// Built on the first call, so static initializers in other source files can use it whatever order
// they run in.
State& state() {
    static State s;
    return s;
}
}  // namespace

const std::string& Application::dataDirectory() {
    return state().dataDirectory;
}
void Application::setDataDirectory(std::string directory) {
    state().dataDirectory = std::move(directory);
}

int Application::targetFrameRate() {
    return state().targetFrameRate;
}
void Application::setTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond;
}
int Application::vSyncCount() {
    return state().vSyncCount;
}
void Application::setVSyncCount(int count) {
    state().vSyncCount = count;
}
bool Application::isQuitting() {
    return state().quitting;
}
void Application::quit() {
    state().quitRequested = true;
}
bool Application::quitRequested() {
    return state().quitRequested;
}
bool Application::canQuit() {
#if GELATOWER_ANDROID || GELATOWER_IOS || defined(__EMSCRIPTEN__)
    return false;
#else
    return true;
#endif
}

void Application::notifyPause(bool paused) {
    if (Engine::exists()) Engine::current().sendApplicationPause(paused);
    state().paused.emit(paused);
}

void Application::notifyFocus(bool focused) {
    if (Engine::exists()) Engine::current().sendApplicationFocus(focused);
    state().focus.emit(focused);
}

// Delivers the quit once; later calls return early until resetState() lowers the flag. The flag
// rises last, so components and subscribers still read isQuitting() as false while they are being
// told.
void Application::notifyQuit() {
    if (state().quitting) return;
    if (Engine::exists()) Engine::current().sendApplicationQuit();
    state().quit.emit();
    state().quitting = true;
}

Signal<bool>& Application::paused() {
    return state().paused;
}
Signal<bool>& Application::focusChanged() {
    return state().focus;
}
Signal<>& Application::quitting() {
    return state().quit;
}
Signal<Scene&, LoadSceneMode>& Application::sceneLoaded() {
    return state().sceneLoaded;
}
Signal<Scene&>& Application::sceneUnloaded() {
    return state().sceneUnloaded;
}
Signal<int, int>& Application::activeSceneChanged() {
    return state().activeSceneChanged;
}

// Signals are emptied in place rather than replaced, so references handed out by paused() and the
// others stay valid, but whoever subscribed earlier must subscribe again.
void Application::resetState() {
    State& s = state();
    s.targetFrameRate = -1;
    s.vSyncCount = 1;
    s.quitting = false;
    s.quitRequested = false;
    s.dataDirectory.clear();
    s.paused.clear();
    s.focus.clear();
    s.quit.clear();
    s.sceneLoaded.clear();
    s.sceneUnloaded.clear();
    s.activeSceneChanged.clear();
}

}  // namespace platform
