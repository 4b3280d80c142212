/*
 * Plays a whole session in one call: surface, physics settings, systems, two scenes, the frame
 * loop, teardown and an optional summary file. The parts are locals of run, so their declaration
 * order matters: the surface comes first and is destroyed after the systems that use its device. A
 * failed surface or settings file returns 1 at once. Later failures only set the status, so
 * teardown and the summary still happen.
 */
#include "platform/app/AppRunner.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include <SDL.h>

#include "platform/app/FramePacer.h"
#include "platform/app/FrameTimes.h"
#include "platform/app/ProcessStats.h"
#include "platform/app/RunSummary.h"
#include "platform/app/UIPointerFeed.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/SceneLoader.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputSource.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/GlRenderDevice.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIEventSystem.h"

namespace platform {

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;  // seconds
constexpr const char* kBootScene = "Boot";
constexpr const char* kShowcaseScene = "Showcase";

using SteadyClock = std::chrono::steady_clock;

double millisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The drawing surface and the input it delivers: a window with the GL device, or the null device.
struct Surface {
    // Destroyed from the bottom up: input, then the device, then the window it draws into.
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<SdlInputSource> input;

    // nullopt with the one-line reason when the window or its context cannot be made.
    static std::optional<Surface> open(const Options& options, std::string& error) {
        Surface out;
        // Only a headless run with no screenshot avoids GL. With one, the offscreen driver has to
        // be chosen before the window is created, and an SDL_VIDEODRIVER already set is kept.
        if (options.headless && options.screenshotFile.empty()) {
            out.device = std::make_unique<NullRenderDevice>(glm::ivec2(options.width, options.height));
            return out;
        }
        // Headless screenshots need GL without a display server.
        if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowDef def;
        def.width = options.width;
        def.height = options.height;
        def.hidden = options.headless;
        def.resizable = !options.headless;
        WindowResult result = Window::create(def);
        if (!result.window) {
            error = result.error;
            return std::nullopt;
        }
        out.window = std::move(result.window);
        out.device = std::make_unique<GlRenderDevice>(*out.window);
        if (!options.headless) out.input = std::make_unique<SdlInputSource>(out.window->size());
        return out;
    }
};

// Window events since the last frame. False once the window was closed or the app asked to quit.
bool pumpEvents(Surface& surface, bool& minimised, FramePacer& pacer) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            open = false;
            // A quit event is not passed on to the input source; window events are, after the
            // switch below.
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Screen::setSize(event.window.data1, event.window.data2);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::notifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Application::notifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Repeated minimise events pause the application once.
                    if (!minimised) Application::notifyPause(true);
                    minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // Several events can follow one restore; only the first resumes, because it
                    // clears the flag.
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
        // Needs no null check because the frame loop pumps events only in windowed runs, where
        // open made the input source.
        surface.input->handleEvent(event);
    }
    return open;
}

// The loaded boot and showcase scenes, the showcase active; false (errors logged) when either fails.
bool bootContent(Engine& engine, SceneLoader& loader) {
    // Single first, then additive, so that the showcase joins the boot scene; a failed boot scene
    // ends the boot before the showcase is tried.
    if (!loader.loadScene(kBootScene, LoadSceneMode::Single)) return false;
    Scene* showcase = loader.loadScene(kShowcaseScene, LoadSceneMode::Additive);
    if (!showcase) return false;
    engine.setActiveScene(*showcase);
    return true;
}

}  // namespace

int AppRunner::run(const Options& options) {
    Screen::setSize(options.width, options.height);
    std::string windowError;
    std::optional<Surface> surface = Surface::open(options, windowError);
    if (!surface) {
        std::cerr << "gelatower: " << windowError << "; try --headless"
                  << (options.headless ? " without --screenshot" : "") << '\n';
        return 1;
    }
    const std::string physicsFile = Resources::assetsRoot() + "/settings/physics.json";
    std::optional<PhysicsSettings> physicsSettings = PhysicsSettings::loadFile(physicsFile);
    if (!physicsSettings) {
        std::cerr << "gelatower: the physics settings '" << physicsFile << "' could not be loaded\n";
        return 1;
    }

    Engine engine;
    // Null in a headless run, which has no window to take input from.
    InputSystem input(surface->input.get());
    UIEventSystem uiEvents;
    UIPointerFeed pointerFeed(uiEvents);
    // Moves the settings out of the optional, which must not be read again.
    PhysicsSystem physics(std::move(*physicsSettings));
    RenderSystem rendering(*surface->device);
    UIDrawList uiDrawList;
    // Captures the local draw list by reference, so that list has to outlive the last frame; it is
    // rebuilt whenever the overlay is drawn.
    rendering.overlay = [&uiDrawList](RenderDevice& device) {
        uiDrawList.build();
        uiDrawList.submitTo(device);
    };
    // The order of these calls matters: input is added first, the pointer feed next, and the UI
    // events it was built on after it. Physics and rendering follow the loader.
    engine.addSystem(input);
    engine.addSystem(pointerFeed);
    engine.addSystem(uiEvents);
    // The loader adds itself here, after the UI.
    auto loader = std::make_unique<SceneLoader>(engine, AssetDatabase::shared());
    engine.addSystem(physics);
    engine.addSystem(rendering);

    int status = 0;
    RunSummary summary;
    FrameTimes frameTimes;
    // An unlimited run reserves 60 * 60 = 3600 entries and grows past that when needed.
    frameTimes.reserve(options.frames ? static_cast<size_t>(*options.frames) : 60 * 60);
    if (!bootContent(engine, *loader)) {
        std::cerr << "gelatower: the boot scenes could not be loaded\n";
        status = 1;
    } else {
        FramePacer pacer(surface->window ? surface->window->sdlWindow() : nullptr,
                         engine.clock().maximumDeltaTime);
        bool minimised = false;
        // With a limit of 3 the counts 0, 1 and 2 let a frame run; with 0 none does. Minimised
        // passes skip the count, so they do not use the limit up.
        while (!options.frames || summary.frames < *options.frames) {
            float delta = kHeadlessFrame;
            bool closing = false;
            if (!options.headless) {
                closing = !pumpEvents(*surface, minimised, pacer);
                if (minimised && !closing) {
                    // Waits at most 100 ms without taking the event off the queue, so a restore is
                    // picked up by the next pumpEvents.
                    SDL_WaitEventTimeout(nullptr, 100);
                    continue;
                }
                delta = pacer.beginFrame();
            }
            // The timing runs from here past the swap, so it includes a screenshot but not the
            // wait in endFrame.
            const SteadyClock::time_point start = SteadyClock::now();
            engine.step(delta);
            ++summary.frames;
            // Compared after the increment, and an unset limit never matches. A close request
            // still gets this one frame.
            const bool last = closing || summary.frames == options.frames || Application::quitRequested();
            // Read back before the swap, after which the back buffer is undefined in GL. A failed
            // save changes the exit status only, since the loop is ending anyway.
            if (last && !options.screenshotFile.empty() &&
                !Screenshot::save(*surface->device, options.screenshotFile))
                status = 1;
            // A closing window's last frame is drawn and can be saved, but is not presented.
            if (surface->window && !closing) {
                if (!options.headless) pacer.beforeSwap();
                surface->window->swap();
            }
            if (!summary.startupMs) summary.startupMs = ProcessStats::millisecondsSinceStart();
            frameTimes.add(millisecondsSince(start));
            // Leaves only after the frame's time is recorded, so the last frame counts in the
            // summary too.
            if (last) break;
            if (!options.headless) pacer.endFrame();
        }
        if (summary.frames == 0 && !options.screenshotFile.empty())
            Log::warning("[AppRunner::run] No frame was drawn, so no screenshot was written to '{0}'",
                         options.screenshotFile);
    }
    Application::notifyQuit();
    // The loader detaches itself from the engine, so it goes first; the other systems are then
    // removed in the reverse of the order they were added.
    loader.reset();
    engine.removeSystem(rendering);
    engine.removeSystem(physics);
    engine.removeSystem(uiEvents);
    engine.removeSystem(pointerFeed);
    engine.removeSystem(input);
    // Done while the surface is still open, so the device exists until the assets are gone.
    AssetDatabase::shared().unloadAll();

    // Written after teardown, so errors and warnings logged while closing are counted as well. A
    // failed boot also gets a summary, with 0 frames; the early returns above do not.
    if (!options.summaryFile.empty()) {
        summary.frameMs = frameTimes.summarize();
        summary.peakRssMb = ProcessStats::peakResidentMegabytes();
        summary.errors = Log::errorCount();
        summary.warnings = Log::warningCount();
        if (!summary.write(options.summaryFile)) status = 1;
    }
    return status;
}

}  // namespace platform
