#pragma once
// Application: process-wide settings and notifications of the running game.
//
// Frame pacing: targetFrameRate (-1: as fast as the platform allows, the default) and vSyncCount (0: off,
// 1: every vertical blank, the default). The windowed app honours both; headless runs step fixed 1/60 s.
// Notifications are delivered to components (onApplicationPause/Focus/Quit) and to the signals below.

#include <string>

#include "platform/core/Signal.h"

namespace platform {

class Scene;

enum class LoadSceneMode { Single, Additive };

class Application {
  public:
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    static int vSyncCount();
    static void setVSyncCount(int count);

    // The persistent data directory (PersistentData.h): save files and stored preferences live there. The
    // host hands it over when it starts the engine; empty until then.
    static const std::string& dataDirectory();
    static void setDataDirectory(std::string directory);

    // True from the moment quitting began (after onApplicationQuit was sent).
    static bool isQuitting();
    // Asks the app to stop after the current frame.
    static void quit();
    static bool quitRequested();
    // Whether a program may offer to end itself: true on desktops; false on phones and in the web page,
    // where the system closes an app and the browser a tab.
    static bool canQuit();

    // The engine sends these; the windowed app calls them for window events.
    static void notifyPause(bool paused);
    static void notifyFocus(bool focused);
    static void notifyQuit();

    static Signal<bool>& paused();
    static Signal<bool>& focusChanged();
    static Signal<>& quitting();
    static Signal<Scene&, LoadSceneMode>& sceneLoaded();
    static Signal<Scene&>& sceneUnloaded();
    // (previous active scene handle, new active scene handle)
    static Signal<int, int>& activeSceneChanged();

    // Puts every setting and flag back to its default and drops every subscription (tests, engine start).
    static void resetState();
};

}  // namespace platform
