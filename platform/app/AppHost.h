#pragma once
// AppHost: the generic host of a program built on this engine. It owns the engine and its systems in a
// fixed order, boots the content and runs the frame loop; the program (app/) fills it in before run():
//
//   platform::RunStats stats;                 // the program's, so it outlives the host
//   platform::AppHost host(def, stats);       // def: window or headless, frame limit, scenes, names
//   host.addSystem(levelResults);             // the program's own systems
//   host.setFrameHook(&autopilot);            // called around every frame
//   host.setInputSource(&script);             // scripted input in place of the window's
//   int status = host.run();
//
// Systems, in the order the engine calls them: input, UI events (fed by the frame's input events), the
// scene loader, the program's systems in the order added, physics (layers from settings/physics.json),
// rendering with the UI as its overlay.
//
// Boot: def.bootScene loaded single (the keep-alive services), then def.firstScene, when one is named,
// loaded beside it and made the active scene. With no first scene the boot scene's own content moves on
// (a scene manager that loads the first scene behind a transition).
//
// Windowed (the default): an SDL2 window of the requested size, wall-clock deltas, frames paced by
// FramePacer. Window events reach the application: resize -> Screen::setSize (and, on Android, the safe
// area clear of the display cut-out, AndroidSafeArea, also read once the window is open), focus ->
// notifyFocus, minimise / restore (or a page hidden and shown again) -> notifyPause (no frames run while
// minimised), close -> the loop ends. In the web build the browser's animation frames drive the loop
// (BrowserFrameLoop) and the screen takes the page's canvas size.
// Headless: fixed 1/60 s frames on the null renderer, or with a screenshot file on a hidden GL window (the
// offscreen video driver unless SDL_VIDEODRIVER says otherwise). Scene loads wait for their parse
// (SceneLoader::setWaitForParsing), so that a headless run takes the same frames every time.
// Both stop after def.frames, when Application::quit() is asked, when the frame hook says so or when the
// window is closed (that last frame still runs, unpresented, so a screenshot shows the final state), then
// send notifyQuit. The screenshot is read back from the last frame before it is presented; a frame limit
// of 0 draws none and warns.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/RunSettings.h"
#include "platform/app/RunStats.h"
#include "platform/render/RenderQuality.h"

namespace platform {

class Engine;
class EngineSystem;
class FrameHook;
class InputSource;
class SceneLoader;

struct AppHostDef {
    std::string programName;  // prefix of the host's one-line errors on standard error ("name: ...")
    std::string title;        // window title
    bool headless = false;
    std::optional<int> frames;   // frame limit; none runs until quit
    std::string screenshotFile;  // PNG of the last frame; empty for none
    int width = 540;             // window (or headless screen) size in pixels
    int height = 960;
    std::string bootScene;   // scene name, loaded single first
    std::string firstScene;  // scene name, loaded additive after the boot scene and made active; may be empty
    // Shadows and multisampling (RenderQuality); the window asks for kHighQualitySamples at High.
    RenderQuality quality = RenderQuality::High;
    // Data folder, seed, reported device and simulated safe area: handed to their services when the host
    // is made.
    RunSettings settings;
};

class AppHost {
  public:
    // The physics settings every run reads, as an asset path.
    static constexpr const char* kPhysicsSettings = "settings/physics.json";
    // The asset paths a run with `def` cannot start without: the boot scene, the first scene (when named)
    // and the physics settings (for --validate to check).
    static std::vector<std::string> requiredFiles(const AppHostDef& def);

    // Hands def.settings to their services.
    AppHost(AppHostDef def, RunStats& stats);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Before run() (a programming error after). The system joins after the scene loader, before physics; it
    // is not owned and must outlive the host.
    void addSystem(EngineSystem& system);
    // Before run(): the render quality, when it is chosen after the host is made (it may depend on the
    // device the run settings name).
    void setQuality(RenderQuality quality) { def_.quality = quality; }
    // Before run(); not owned, may be null.
    void setFrameHook(FrameHook* hook) { hook_ = hook; }
    // Before run(): input from `source` instead of the window's (the null renderer has none). Not owned.
    void setInputSource(InputSource* source) { inputOverride_ = source; }

    // Runs the steps below in order. Returns the exit status: 0, or 1 when the window, the content or an
    // output file failed (the window and content failures print one line on standard error; file
    // failures are logged as errors). A host runs once; a second call is a programming error.
    int run();

    // While run() runs (from the frame hook): the engine and the scene loader.
    Engine& engine();
    SceneLoader& sceneLoader();

  private:
    struct RunObjects;

    // The steps of run(), each false (the reason printed) when the run cannot go on.
    bool openSurface();
    bool loadPhysicsSettings();
    void startSystems();
    bool bootContent();
    // Frames until a stop; false when an output file failed.
    bool frameLoop();
    // One frame; true when it was the last.
    bool runFrame(bool closing, float delta, bool& fileFailed);
    void shutDown();
    void fail(const std::string& line) const;

    AppHostDef def_;
    RunStats& stats_;
    FrameHook* hook_ = nullptr;
    InputSource* inputOverride_ = nullptr;
    bool ran_ = false;
    std::vector<EngineSystem*> programSystems_;
    std::unique_ptr<RunObjects> run_;
};

}  // namespace platform
