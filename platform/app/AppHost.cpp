/*
 * Runs one program from start to exit status. run opens the surface, loads the physics settings,
 * builds the engine and its systems, loads the boot scenes and then repeats frames until a close
 * event, the hook, the frame limit or a quit request ends them. The objects made on the way live
 * in RunObjects, which the steps share and fill in that order, while stats_ collects figures as
 * frames pass. shutDown takes the systems down in reverse; both run and the destructor call it, so
 * it must tolerate a second call.
 */
#include "platform/app/AppHost.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include <SDL.h>

#include "platform/app/FrameHook.h"
#include "platform/app/FramePacer.h"
#include "platform/app/ProcessStats.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/AndroidSafeArea.h"
#include "platform/device/DeviceInfo.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputSource.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/GlRenderDevice.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIEventSystem.h"
#ifdef __EMSCRIPTEN__
#include "platform/render/ResolutionScale.h"
#include "platform/web/BrowserCanvas.h"
#include "platform/web/BrowserFrameLoop.h"
#include "platform/web/BrowserStorage.h"
#endif

namespace platform {

namespace {

// Headless frames get this fixed step instead of measured time, so a run of 120 frames hands the
// engine 2 seconds however fast the machine is.
constexpr float kHeadlessFrame = 1.0f / 60.0f;  // seconds

using SteadyClock = std::chrono::steady_clock;

// Uses the steady clock, which changes to the system time do not disturb.
double millisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The drawing surface and the input it delivers: a window with the GL device, or the null device.
struct Surface {
    // Members are destroyed last to first, so the device goes before the window it was made from.
    // The window is on the heap and keeps its address when the Surface is moved.
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<SdlInputSource> input;

    // nullopt with the one-line reason when the window or its context cannot be made.
    static std::optional<Surface> open(const AppHostDef& def, std::string& error) {
        Surface out;
        // Three cases: headless without a screenshot gets the null device and neither window nor
        // input; headless with a screenshot gets a hidden window with GL but no input; a normal
        // run gets all three.
        if (def.headless && def.screenshotFile.empty()) {
            out.device = std::make_unique<NullRenderDevice>(glm::ivec2(def.width, def.height));
            out.device->setQuality(def.quality);
            return out;
        }
        // Headless screenshots need GL without a display server.
        if (def.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowDef windowDef;
        windowDef.title = def.title;
        windowDef.width = def.width;
        windowDef.height = def.height;
        windowDef.hidden = def.headless;
        windowDef.resizable = !def.headless;
        windowDef.samples = def.quality == RenderQuality::High ? kHighQualitySamples : 0;
        WindowResult result = Window::create(windowDef);
        if (!result.window) {
            error = result.error;
            return std::nullopt;
        }
        out.window = std::move(result.window);
        // The cache folder lies under the persistent data path, so a path given in the settings
        // must be set before this; the AppHost constructor does that.
        out.device = std::make_unique<GlRenderDevice>(*out.window, PersistentData::path() + "/program-cache");
        out.device->setQuality(def.quality);
        if (!def.headless) out.input = std::make_unique<SdlInputSource>(out.window->size());
        return out;
    }
};

// Window events since the last frame. False once the window was closed or the app asked to quit.
bool pumpEvents(Surface& surface, bool& minimised, FramePacer& pacer) {
    SDL_Event event;
    bool open = true;
    // Empties the whole queue, even after a quit event, so the remaining events of this frame
    // still take effect.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            open = false;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The event gives the size in window units (CSS pixels on a page); the screen is in
                    // drawing pixels.
                    if (surface.window) {
                        const glm::ivec2 size = surface.window->size();
                        Screen::setSize(size.x, size.y);
                    } else {
                        Screen::setSize(event.window.data1, event.window.data2);
                    }
                    // Comes after Screen::setSize so that the safe area is refreshed with the new
                    // size in place.
                    AndroidSafeArea::refresh();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::notifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Application::notifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Minimising can arrive as both MINIMIZED and HIDDEN; the flag makes sure the
                    // application hears of one pause, not two.
                    if (!minimised) Application::notifyPause(true);
                    minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // Likewise resumes once for RESTORED followed by SHOWN, and ignores a SHOWN
                    // that arrives when the window was never minimised. The clock is reset because
                    // no frames ran in the meantime.
                    if (minimised) {
                        Application::notifyPause(false);
                        pacer.resetClock();
                    }
                    minimised = false;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    open = false;
                    break;
                default:
                    break;
            }
        }
        // Window events are passed on as well; only SDL_QUIT is held back. There is no input
        // source in headless runs.
        if (surface.input) surface.input->handleEvent(event);
    }
    return open;
}

// No frames run while the window is minimised (or the page hidden). The desktop waits for the next event;
// the browser stops calling a hidden page's animation frames by itself.
void waitWhileMinimised() {
#ifndef __EMSCRIPTEN__
    // With a null event SDL leaves what arrived in the queue, so the next pumpEvents handles it.
    // The wait ends after 100 ms at the latest.
    SDL_WaitEventTimeout(nullptr, 100);
#endif
}

}  // namespace

// Everything the host makes during a run, destroyed in reverse order of making.
struct AppHost::RunObjects {
    // Optionals and pointers let each object be made at its own step of the run, and an empty one
    // shows that the step was not reached.
    std::optional<Surface> surface;
    std::optional<PhysicsSettings> physicsSettings;
    std::optional<Engine> engine;
    std::optional<InputSystem> input;
    std::optional<UIEventSystem> uiEvents;
    std::unique_ptr<SceneLoader> loader;
    std::optional<PhysicsSystem> physics;
    std::optional<RenderSystem> rendering;
    UIDrawList uiDrawList;
    std::optional<FramePacer> pacer;
#ifdef __EMSCRIPTEN__
    std::optional<ResolutionScale> resolution;  // drawing-buffer pixels per CSS pixel
#endif
    // Pointers without ownership: the program's own systems are listed beside the host's.
    std::vector<EngineSystem*> added;  // in the order added to the engine
};

// Paths relative to the assets folder. A boot scene "Boot" without a first scene gives
// "scenes/Boot.json" and the physics settings.
std::vector<std::string> AppHost::requiredFiles(const AppHostDef& def) {
    std::vector<std::string> files{"scenes/" + def.bootScene + ".json"};
    if (!def.firstScene.empty()) files.push_back("scenes/" + def.firstScene + ".json");
    files.emplace_back(kPhysicsSettings);
    return files;
}

// Applied at construction so that they hold before run opens the surface, which already reads the
// data path. Empty settings leave the current values alone. The values are process-wide and
// shutDown does not restore them.
AppHost::AppHost(AppHostDef def, RunStats& stats)
    : def_(std::move(def)), stats_(stats), run_(std::make_unique<RunObjects>()) {
    const RunSettings& settings = def_.settings;
    if (!settings.dataPath.empty()) PersistentData::setPath(settings.dataPath);
    if (settings.seed) Random::seed(*settings.seed);
    if (!settings.deviceName.empty()) DeviceInfo::setNameOverride(settings.deviceName);
    if (!settings.language.empty()) DeviceInfo::setLanguageOverride(settings.language);
    if (settings.simulatedSafeArea) Screen::setSimulatedSafeArea(settings.simulatedSafeArea);
}

// Cleans up when run was left by an exception; after a normal run there is nothing left to do.
AppHost::~AppHost() {
    shutDown();
}

// Only the pointer is kept, so the system must live until shutDown has removed it. Adding later is
// refused because startSystems reads the list just once.
void AppHost::addSystem(EngineSystem& system) {
    if (ran_) throw std::logic_error("AppHost::addSystem: the run has started");
    programSystems_.push_back(&system);
}

// Valid from startSystems until shutDown, which includes the hook's calls; it throws before and
// after.
Engine& AppHost::engine() {
    if (!run_->engine) throw std::logic_error("AppHost::engine: no run in progress");
    return *run_->engine;
}

SceneLoader& AppHost::sceneLoader() {
    if (!run_->loader) throw std::logic_error("AppHost::sceneLoader: no run in progress");
    return *run_->loader;
}

int AppHost::run() {
    if (ran_) throw std::logic_error("AppHost::run: a host runs once");
    // Set before anything can fail, so a host whose start failed cannot be run again either.
    ran_ = true;
#ifdef __EMSCRIPTEN__
    BrowserStorage::warnIfRefused();
#endif
    Screen::setSize(def_.width, def_.height);
    // Leaves before an engine exists, so no quit notice is sent. The || keeps the physics settings
    // from being loaded after the surface failed.
    if (!openSurface() || !loadPhysicsSettings()) return 1;
    AndroidSafeArea::refresh();
    startSystems();
    int status = 0;
    if (!bootContent()) {
        status = 1;
    } else {
        // The hook starts after the boot scenes are loaded and before the first frame, and is not
        // told of a failed boot.
        if (hook_) hook_->started();
        if (!frameLoop()) status = 1;
    }
    // Sent while the engine and scenes still exist, so listeners can use them; a failed boot sends
    // it too.
    Application::notifyQuit();
    shutDown();
    return status;
}

void AppHost::fail(const std::string& line) const {
    std::cerr << def_.programName << ": " << line << '\n';
}

bool AppHost::openSurface() {
    std::string error;
#ifdef __EMSCRIPTEN__
    // The canvas's drawing buffer is sized at the window's creation with the scale the device starts at.
    run_->resolution.emplace(
        ResolutionScale::Profile{BrowserCanvas::devicePixelRatio(), BrowserCanvas::processorCount()});
    BrowserCanvas::setResolutionScale(run_->resolution->scale());
    stats_.render.resolutionScale = run_->resolution->scale();
#endif
    run_->surface = Surface::open(def_, error);
    stats_.quality = def_.quality;
    // Takes the count the window reports, which need not be the one asked for.
    if (run_->surface && run_->surface->window) stats_.samples = run_->surface->window->samples();
#ifdef __EMSCRIPTEN__
    // The page sizes its canvas to the browser window, whatever size was asked for.
    if (run_->surface && run_->surface->window) {
        const glm::ivec2 size = run_->surface->window->size();
        Screen::setSize(size.x, size.y);
    }
#endif
    if (run_->surface) return true;
    // The advice leads to the null device, which needs no window. A headless run only gets here
    // when it wanted a screenshot, so there the text ends with "without --screenshot".
    fail(error + "; try --headless" + (def_.headless ? " without --screenshot" : ""));
    return false;
}

bool AppHost::loadPhysicsSettings() {
    const std::string file = Resources::assetsRoot() + "/" + kPhysicsSettings;
    run_->physicsSettings = PhysicsSettings::loadFile(file);
    if (run_->physicsSettings) return true;
    fail("the physics settings '" + file + "' could not be loaded");
    return false;
}

void AppHost::startSystems() {
    RunObjects& p = *run_;
    Engine& engine = p.engine.emplace();
    Application::setDataDirectory(PersistentData::path());
    // An override replaces the window's input. Without one, a headless run passes a null source.
    InputSource* source = inputOverride_ ? inputOverride_ : p.surface->input.get();
    // Records each system as it is added, so shutDown can remove them in reverse. A system added
    // to the engine directly would be missed there.
    auto add = [&](EngineSystem& system) {
        engine.addSystem(system);
        p.added.push_back(&system);
    };
    add(p.input.emplace(source));
    add(p.uiEvents.emplace());
    // The loader adds itself here, after the UI, and removes itself when it goes.
    p.loader = std::make_unique<SceneLoader>(engine, AssetDatabase::shared());
    p.loader->setWaitForParsing(def_.headless);
    // The program's systems go in after input, UI and the loader but before physics and rendering,
    // in the order they were given.
    for (EngineSystem* system : programSystems_) add(*system);
    // Moves the settings out, so run_->physicsSettings must not be read after this.
    add(p.physics.emplace(std::move(*p.physicsSettings)));
    // Code's layer names (Physics::layer) are content's: those of the shared asset database.
    Physics::setLayerNames(&AssetDatabase::sharedLayerNames);
    RenderSystem& rendering = p.rendering.emplace(*p.surface->device);
    // The UI is built and submitted when rendering calls the overlay. The lambda refers to the
    // RunObjects, whose address is fixed and which outlive the render system.
    rendering.overlay = [&p](RenderDevice& device) {
        p.uiDrawList.build();
        p.uiDrawList.submitTo(device);
    };
    add(rendering);
}

// The first scene is added on top of the boot scene, whose objects stay loaded, and becomes the
// active one. Without a first scene the boot scene alone is enough.
bool AppHost::bootContent() {
    SceneLoader& loader = *run_->loader;
    if (loader.loadScene(def_.bootScene, LoadSceneMode::Single)) {
        if (def_.firstScene.empty()) return true;
        if (Scene* first = loader.loadScene(def_.firstScene, LoadSceneMode::Additive)) {
            run_->engine->setActiveScene(*first);
            return true;
        }
    }
    fail("the boot scenes could not be loaded");
    return false;
}

bool AppHost::frameLoop() {
    Surface& surface = *run_->surface;
    FramePacer& pacer = run_->pacer.emplace(surface.window ? surface.window->sdlWindow() : nullptr,
                                              run_->engine->clock().maximumDeltaTime);
    // The lambda below refers to these locals, so it must not be called once frameLoop has
    // returned.
    bool minimised = false;
    bool fileFailed = false;
    // One pass of the loop; true once the run is over.
    auto frame = [&]() -> bool {
        // Tested before any work, so a limit of 0 draws nothing. With a higher limit, runFrame
        // itself ends the run on the last frame.
        if (def_.frames && stats_.frames >= *def_.frames) return true;
        float delta = kHeadlessFrame;
        bool closing = false;
        if (!def_.headless) {
#ifdef __EMSCRIPTEN__
            // The browser calls at its display's rate; the game runs at its target rate.
            if (!pacer.frameDue()) return false;
#endif
            closing = !pumpEvents(surface, minimised, pacer);
            // A window closed while minimised does not wait here but goes on to its last frame. A
            // pass that waits is not counted as a frame.
            if (minimised && !closing) {
                waitWhileMinimised();
                return false;
            }
            delta = pacer.beginFrame();
#ifdef __EMSCRIPTEN__
            // The delta is in seconds and is turned into milliseconds here; the canvas is touched
            // only when addFrame returns true.
            if (run_->resolution->addFrame(delta * 1000.0, Application::targetFrameRate())) {
                BrowserCanvas::setResolutionScale(run_->resolution->scale());
                stats_.render.resolutionScale = run_->resolution->scale();
            }
#endif
        }
        // The last frame returns before endFrame, so the exit is not held up by pacing.
        if (runFrame(closing, delta, fileFailed)) return true;
        if (!def_.headless) pacer.endFrame();
        return false;
    };
#ifdef __EMSCRIPTEN__
    BrowserFrameLoop::run(frame);
#else
    while (!frame()) {
    }
#endif
    // Happens when the run ends before its first step, for example with a frame limit of 0. It is
    // a warning and does not change the exit status.
    if (stats_.frames == 0 && !def_.screenshotFile.empty())
        Log::warning("[AppHost::run] No frame was drawn, so no screenshot was written to '{0}'",
                     def_.screenshotFile);
    return !fileFailed;
}

bool AppHost::runFrame(bool closing, float delta, bool& fileFailed) {
    Surface& surface = *run_->surface;
    // Taken before the count goes up, so both hook calls of a frame get the same number, starting
    // from 0.
    const int frame = stats_.frames;
    if (hook_) hook_->beforeFrame(frame);
    const SteadyClock::time_point start = SteadyClock::now();
    run_->engine->step(delta);
    ++stats_.frames;
#ifdef __EMSCRIPTEN__
    BrowserFrameLoop::frameStepped();
#endif
    // Read after the step, in which the render system draws.
    const RenderStats& drawn = surface.device->stats();
    stats_.render.add(drawn.drawCalls, drawn.triangles);
    // Evaluated on its own line so that afterFrame is called on every frame; inside the || chain
    // below, a closing window would skip it.
    const bool hookStops = hook_ && hook_->afterFrame(frame);
    // With a limit of 3 the count reaches 3 after the third step and ends the run. Without a limit
    // the optional is empty and never equals the count.
    const bool last = closing || hookStops || stats_.frames == def_.frames || Application::quitRequested();
    // Saved before the swap, because the back buffer's contents are undefined afterwards.
    if (last && !def_.screenshotFile.empty() && !Screenshot::save(*surface.device, def_.screenshotFile))
        fileFailed = true;
    // A window that is being closed is not swapped again, though its last frame was stepped and
    // can still be saved.
    if (surface.window && !closing) {
        if (!def_.headless) run_->pacer->beforeSwap();
        surface.window->swap();
    }
    // Set once, on the first frame, after its swap.
    if (!stats_.startupMs) stats_.startupMs = ProcessStats::millisecondsSinceStart();
    // The steady clock, read without touching the heap (the start-up figure reads /proc).
    stats_.render.present(
        std::chrono::duration<double, std::milli>(SteadyClock::now().time_since_epoch()).count());
    // Covers the step, the afterFrame hook, a screenshot and the swap, but neither beforeFrame nor
    // the pacing in endFrame.
    stats_.frameTimes.add(millisecondsSince(start));
    return last;
}

void AppHost::shutDown() {
    RunObjects& p = *run_;
    // An empty engine means that the systems were never started or are already gone, which makes
    // repeated calls harmless. A surface opened by a failed start is then released with the
    // RunObjects.
    if (!p.engine) return;
    // The loader removes itself from the engine as it goes, so it must go while the engine still
    // exists.
    p.loader.reset();
    for (auto it = p.added.rbegin(); it != p.added.rend(); ++it) p.engine->removeSystem(**it);
    p.added.clear();
    // Assets are unloaded after the last system is removed but while the render device is still
    // there.
    AssetDatabase::shared().unloadAll();
    // The render system was built on the surface's device, so it goes first and the surface last.
    // The systems go before the engine they were added to.
    p.rendering.reset();
    p.physics.reset();
    p.uiEvents.reset();
    p.input.reset();
    p.engine.reset();
    p.pacer.reset();
    p.surface.reset();
}

}  // namespace platform
