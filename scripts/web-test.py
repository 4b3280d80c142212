#!/usr/bin/python3
"""The web page played in Debian's headless Chromium, as a touch phone held upright.

    scripts/web-test.py [BUILD-WEB] [--screenshot FILE]

Serves BUILD-WEB (default build-web) on 127.0.0.1 with the project's server (scripts/web-serve.py, which
compresses) and checks (verbose=1 where the check reads the game's information lines on the console), each
in a fresh browser profile unless said:
  1. ?autoplay=1&levels=2: the run's JSON summary line arrives on the console with two level results and
     frames run; a screenshot taken mid-level shows the game (many colours, not a blank canvas); every
     haptic feedback reached the page's vibration function (recorded) as a pattern of the back-end's table;
  2. a reload without autoplay (same profile) starts at the level the run reached, from the save in the
     browser's storage, and waits for the player: a touch sent on the canvas starts the runner;
  3. storage refused (as in private browsing): one warning, and a level is still played to its result;
  4. no WebGL 2: the page's one-line message, and neither the module nor the content is fetched;
  5. installable: the manifest parses with its names, portrait, standalone display and 192 and 512 px
     icons, and Chromium reports no installability errors;
  6. offline and updates, on a copy of the page: the first visit's bytes on the wire (compressed) stay
     within the budget; with the server gone a reload plays a level from the service worker's cache; a
     new build (the copy changed and finished again) is announced once by the old page, whose module and
     content still come from its own build, and one reload later the page is the new build's;
  7. a cache quota refused and no vibration function: one warning, no error, and a level is played;
  8. a phone of device pixel ratio 3 (1080 x 2340 pixels): the drawing buffer is at most 2 x the canvas's
     CSS size, matching the scale in the summary;
  9. hiding the page pauses the level (no frame is stepped) and suspends the sound; showing it resumes
     the sound and leaves the level paused;
and that the module and packed content stay within the download budget. Prints the figures measured.
Ends with 'web-test: N passed, M failed'; exit status 1 when any failed.
"""

import importlib.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_page import BrowserPage  # noqa: E402
from png_read import read_png  # noqa: E402

_found = importlib.util.spec_from_file_location(
    "web_serve", os.path.join(os.path.dirname(os.path.abspath(__file__)), "web-serve.py"))
web_serve = importlib.util.module_from_spec(_found)
_found.loader.exec_module(web_serve)

PAGE = "app/gelatower.html"
PHONE = (360, 640)  # CSS pixels, portrait
DOWNLOAD_BUDGET = 8 * 1000 * 1000  # bytes of module and packed content, before compression
WIRE_BUDGET = 2.5 * 1000 * 1000  # bytes on the wire for a first visit, service worker's install included
TALL_PHONE = (360, 780, 3)  # CSS pixels and device pixel ratio: 1080 x 2340 device pixels
FINISH_PAGE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "platform", "web",
                           "finish-page.py")
# The browser patterns of the haptic back-end's table (WebHapticBackend): the predefined effects' 20 ms,
# and Success, Warning and Error.
VIBRATIONS = ([20], [25, 125, 25], [25, 200, 25], [25, 75, 25, 75, 25, 75, 25])
RECORD_VIBRATIONS = ("window.gelatowerVibrations = [];"
                     "Navigator.prototype.vibrate = function (pattern) {"
                     " window.gelatowerVibrations.push(Array.from(pattern)); return true; };")
RUN_SECONDS = 240  # one run of two levels takes about a minute here
LEVEL_LOADED = re.compile(r"LEVEL_LOADED data/levels/Level(\d+)\.json")


def serve(folder, port=0):
    server = web_serve.PageServer(folder, port).start()
    return server, server.url(PAGE)


def stop(server):
    server.close()


def png_colours(path):
    """The number of distinct colours in an 8-bit RGB or RGBA PNG (Chromium's screenshots)."""
    _, _, channels, rows = read_png(path)
    colours = set()
    for row in rows:
        for x in range(0, len(row), channels * 4):  # every fourth pixel is plenty
            colours.add(row[x:x + 3])
    return len(colours)


def summary_line(text):
    if not text.startswith("{"):
        return False
    try:
        return "levels" in json.loads(text)
    except ValueError:
        return False


class WebTest:
    def __init__(self, folder, screenshot):
        self.folder = folder
        self.screenshot = screenshot
        self.passed = 0
        self.failed = 0
        self.figures = {}

    def check(self, condition, what, detail=""):
        if condition:
            self.passed += 1
            print(f"ok   {what}")
        else:
            self.failed += 1
            print(f"FAIL {what}" + (f": {detail}" if detail else ""))
        return condition

    @staticmethod
    def phone():
        page = BrowserPage()
        page.emulate_phone(*PHONE)
        return page

    # 1 and 2 share one profile: the second run reads what the first one saved.
    def play_and_reload(self, url):
        page = self.phone()
        try:
            page.add_script_on_load(RECORD_VIBRATIONS)
            started = time.monotonic()
            page.navigate(url + "?autoplay=1&levels=2&verbose=1")
            loaded = page.wait_for_console(lambda t: LEVEL_LOADED.search(t), 120)
            if self.check(loaded is not None, "the first level loads"):
                time.sleep(8)  # mid-level: the runner is on the road with cones behind
                page.screenshot(self.screenshot)
                colours = png_colours(self.screenshot)
                self.check(colours >= 40, "the mid-level screenshot shows the game",
                           f"{colours} colours in {self.screenshot}")
            line = page.wait_for_console(summary_line, RUN_SECONDS)
            if not self.check(line is not None, "the run's summary arrives as one JSON console line",
                              "none within %d s" % RUN_SECONDS):
                return
            self.figures["run_seconds"] = round(time.monotonic() - started, 1)
            summary = json.loads(line)
            levels = summary["levels"]
            self.check(len(levels) == 2 and all(l["result"] in ("completed", "failed") for l in levels),
                       "both levels give results", json.dumps(levels))
            self.check(summary["frames"] > 0 and all(l["frames"] > 0 for l in levels), "frames ran",
                       f"frames {summary['frames']}")
            self.check(summary["log"]["errors"] == 0, "the run logs no error", json.dumps(summary["log"]))
            self.figures["frames"] = summary["frames"]
            self.figures["frame_ms"] = summary["frame_ms"]
            self.figures["first_frame_ms"] = page.evaluate("Module.gelatowerFirstFrameMs")
            self.figures["render_360x640"] = summary["render"]
            vibrations = page.evaluate("window.gelatowerVibrations")
            self.check(bool(vibrations) and all(v in VIBRATIONS for v in vibrations) and [20] in vibrations,
                       "haptic feedback calls the page's vibration function with the table's patterns",
                       json.dumps(vibrations)[:300])
            self.figures["vibrations"] = len(vibrations or [])
            self.check(page.evaluate("document.body.dataset.status") == "0", "the program ends with status 0")
            # The game saves the level reached when Next brings it (as the desktop build does): after
            # two levels that is the second one, where a fresh profile would start at level 1.
            expected = levels[-1]["number"]
            # The save reaches the browser's storage in the background: wait for the copy to finish.
            deadline = time.monotonic() + 10
            while page.evaluate("!!Module.gelatowerPersisting") and time.monotonic() < deadline:
                time.sleep(0.1)
            page.navigate(url + "?mute=1&verbose=1")
            loaded = page.wait_for_console(lambda t: LEVEL_LOADED.search(t), 120)
            number = int(LEVEL_LOADED.search(loaded).group(1)) if loaded else None
            self.check(number == expected and number > 1, "after a reload the saved level is kept",
                       f"level {number}, expected {expected}")
            self.touch_starts_runner(page)
        finally:
            page.close()

    def touch_starts_runner(self, page):
        time.sleep(3)  # past the scene's entry transition
        running = lambda t: "CharacterRunAI::onEnter" in t  # noqa: E731
        self.check(page.wait_for_console(running, 2) is None, "without autoplay the runner waits for a touch")
        x, y = PHONE[0] // 2, PHONE[1] * 2 // 3
        page.touch("touchStart", x, y)
        for step in range(1, 11):
            page.touch("touchMove", x + 4 * step, y)
            time.sleep(0.03)
        page.touch("touchEnd", x + 40, y)
        self.check(page.wait_for_console(running, 10) is not None, "a touch on the canvas starts the runner")

    def storage_refused(self, url):
        page = self.phone()
        try:
            # What a private window does in some browsers: IndexedDB exists but opens nothing.
            page.add_script_on_load(
                "IDBFactory.prototype.open = function () {"
                " throw new DOMException('The operation is insecure.', 'SecurityError'); };")
            page.navigate(url + "?autoplay=1&levels=1&mute=1")
            line = page.wait_for_console(summary_line, RUN_SECONDS)
            warnings = [t for _, t in page.console_lines() if "refuses persistent storage" in t]
            self.check(len(warnings) == 1, "refused storage gives one warning", f"{len(warnings)} warnings")
            levels = json.loads(line)["levels"] if line else []
            self.check(len(levels) == 1, "with refused storage the level is still played",
                       "no summary" if not line else json.dumps(levels))
        finally:
            page.close()

    def no_webgl2(self, url):
        page = self.phone()
        try:
            page.add_script_on_load(
                "HTMLCanvasElement.prototype.getContext = (function (own) { return function (kind) {"
                " return kind === 'webgl2' ? null : own.apply(this, arguments); }; })"
                "(HTMLCanvasElement.prototype.getContext);")
            page.navigate(url)
            time.sleep(3)
            message = page.evaluate("(function () { var m = document.getElementById('message');"
                                    " return m.hidden ? '' : m.textContent; })()")
            self.check("WebGL 2" in (message or ""), "without WebGL 2 the page says so in one line",
                       repr(message))
            fetched = page.evaluate("performance.getEntriesByType('resource').map(e => e.name)"
                                    ".filter(n => /\\.(wasm|data)(\\?|$)/.test(n)).length")
            self.check(fetched == 0, "without WebGL 2 nothing more is downloaded", f"{fetched} files")
        finally:
            page.close()

    def installable(self, url):
        page = self.phone()
        try:
            page.navigate(url + "?verbose=1")
            page.wait_for_console(lambda t: LEVEL_LOADED.search(t), 120)
            manifest = page.evaluate("fetch('gelatower.webmanifest').then(r => r.json())")
            icons = sorted(icon.get("sizes") for icon in manifest.get("icons", []))
            self.check(manifest.get("name") == "Gelatower" and manifest.get("short_name") and
                       manifest.get("display") == "standalone" and manifest.get("orientation") == "portrait"
                       and manifest.get("theme_color") and manifest.get("background_color") and
                       icons == ["192x192", "512x512"], "the manifest parses with names, portrait, standalone "
                       "display, colours and both icons", json.dumps(manifest))
            parsed = page.call("Page.getAppManifest")
            self.check(not parsed.get("errors"), "Chromium parses the manifest without errors",
                       json.dumps(parsed.get("errors")))
            # The service worker must control the page before the check counts it.
            page.evaluate("navigator.serviceWorker.ready.then(() => true)")
            errors = page.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
            self.check(errors == [], "Chromium reports no installability errors", json.dumps(errors))
        finally:
            page.close()

    @staticmethod
    def cached_build(page):
        """Waits until the service worker has the page's build in its cache; the cache names then."""
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            names = page.evaluate("caches.keys()")
            build = page.evaluate("Module.gelatowerBuild")
            if build and "gelatower-" + build in (names or []) and \
                    page.evaluate("!!navigator.serviceWorker.controller"):
                return names
            time.sleep(0.2)
        return None

    @staticmethod
    def fetched_builds(page):
        """The version queries of the module and content the page fetched."""
        return page.evaluate("performance.getEntriesByType('resource').map(e => e.name)"
                             ".filter(n => /\\.(wasm|data)\\?v=/.test(n)).map(n => n.split('?v=')[1])")

    def offline_and_update(self):
        work = tempfile.mkdtemp(prefix="gelatower-web-copy-")
        page = None
        server = None
        try:
            app = os.path.join(work, "app")
            shutil.copytree(os.path.join(self.folder, "app"), app)
            server, url = serve(work)
            port = server.server_address[1]
            page = self.phone()
            page.navigate(url + "?autoplay=1&levels=1&mute=1&verbose=1")
            loaded = page.wait_for_console(lambda t: LEVEL_LOADED.search(t), 120)
            names = self.cached_build(page) if loaded else None
            self.check(names is not None, "the first visit puts the build in the service worker's cache",
                       json.dumps(names))
            time.sleep(2)  # anything the first visit still fetches
            wire = server.bytes_sent
            self.figures["first_visit_wire_bytes"] = wire
            self.figures["first_visit_encodings"] = dict(server.encodings)
            self.check(wire <= WIRE_BUDGET, "a first visit's bytes on the wire stay within the budget",
                       f"{wire} bytes")
            old = page.evaluate("Module.gelatowerBuild")
            page.wait_for_console(summary_line, RUN_SECONDS)

            stop(server)
            server = None
            page.navigate(url + "?autoplay=1&levels=1&mute=1")
            line = page.wait_for_console(summary_line, RUN_SECONDS)
            levels = json.loads(line)["levels"] if line else []
            self.check(len(levels) == 1, "with the server gone a reload plays a level from the cache",
                       "no summary" if not line else json.dumps(levels))

            # A new build: another script, finished again, so another version and another worker.
            with open(os.path.join(app, "gelatower.js"), "a") as script:
                script.write("\n// another build\n")
            subprocess.run([sys.executable, FINISH_PAGE, app], check=True, stdout=subprocess.DEVNULL)
            server, url = serve(work, port)
            page.navigate(url + "?mute=1&verbose=1")
            said = page.wait_for_console(lambda t: "An update is ready" in t, 120)
            time.sleep(1)
            notices = [t for _, t in page.console_lines() if "An update is ready" in t]
            self.check(said is not None and len(notices) == 1, "the old page says once that an update is ready",
                       f"{len(notices)} notices")
            self.check(page.evaluate("Module.gelatowerBuild") == old and set(self.fetched_builds(page)) == {old},
                       "the old page's module and content are its own build's", json.dumps(self.fetched_builds(page)))
            page.navigate(url + "?mute=1&verbose=1")
            loaded = page.wait_for_console(lambda t: LEVEL_LOADED.search(t), 120)
            new = page.evaluate("Module.gelatowerBuild")
            self.check(loaded is not None and new != old and set(self.fetched_builds(page)) == {new},
                       "one reload later the page, module and content are the new build's",
                       f"{old} -> {new}: {self.fetched_builds(page)}")
        finally:
            if page:
                page.close()
            if server:
                stop(server)
            shutil.rmtree(work, ignore_errors=True)

    def quota_refused_without_vibration(self, url):
        page = self.phone()
        try:
            origin = url.split("/app/")[0]
            page.call("Storage.overrideQuotaForOrigin", origin=origin, quotaSize=200 * 1000)
            page.add_script_on_load("delete Navigator.prototype.vibrate;")
            page.navigate(url + "?autoplay=1&levels=1&mute=1")
            line = page.wait_for_console(summary_line, RUN_SECONDS)
            lines = page.console_lines()
            warnings = [t for kind, t in lines if kind == "warning" and "Offline play is off" in t]
            self.check(len(warnings) == 1, "a refused cache quota gives one warning", json.dumps(warnings))
            summary = json.loads(line) if line else {}
            self.check(len(summary.get("levels", [])) == 1 and summary["log"]["errors"] == 0 and
                       not [t for kind, t in lines if kind in ("exception", "error")],
                       "with no cache and no vibration function a level is played without an error",
                       json.dumps(summary.get("log")))
        finally:
            page.close()

    def tall_phone(self, url):
        page = BrowserPage()
        try:
            page.emulate_phone(*TALL_PHONE)
            page.navigate(url + "?autoplay=1&levels=1&mute=1&verbose=1")
            page.wait_for_console(lambda t: LEVEL_LOADED.search(t), 120)
            # The canvas's drawing buffer and CSS size while the level runs (the page gives the canvas back
            # when the program ends).
            canvas = ("(function () { var c = document.getElementById('canvas');"
                      " return [c.width, c.height, c.clientWidth, c.clientHeight]; })()")
            sizes = []
            line = None
            deadline = time.monotonic() + RUN_SECONDS
            while line is None and time.monotonic() < deadline:
                size = page.evaluate(canvas)
                if size[0] > 0:
                    sizes.append(size)
                line = page.wait_for_console(summary_line, 1)
            self.check(sizes and all(w <= 2 * cw + 1 and h <= 2 * ch + 1 and w >= cw for w, h, cw, ch in sizes),
                       "at device pixel ratio 3 the drawing buffer is at most 2 x the CSS size",
                       str(sorted(set(tuple(s) for s in sizes))))
            summary = json.loads(line) if line else {}
            scale = summary.get("render", {}).get("resolution_scale")
            last = sizes[-1] if sizes else [0, 0, 1, 1]
            self.check(scale is not None and 1 <= scale <= 2 and abs(last[0] - scale * last[2]) <= 1,
                       "the summary has the scale the canvas was drawn at", f"{scale}, {last}")
            self.figures["buffer_widths_1080x2340"] = sorted(set(s[0] for s in sizes), reverse=True)
            self.figures["render_1080x2340"] = summary.get("render")
            self.figures["frame_ms_1080x2340"] = summary.get("frame_ms")
        finally:
            page.close()

    def hidden_page(self, url):
        page = self.phone()
        try:
            # What the browser does when the tab or the app goes away, short of stopping the animation
            # frames (which would hide whether the program stops by itself).
            page.add_script_on_load(
                "window.gelatowerHide = function (hidden) {"
                " Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});"
                " Object.defineProperty(document, 'visibilityState', {configurable: true,"
                " get: () => hidden ? 'hidden' : 'visible'});"
                " document.dispatchEvent(new Event('visibilitychange')); };")
            page.navigate(url + "?autoplay=1&levels=1&verbose=1")
            page.wait_for_console(lambda t: LEVEL_LOADED.search(t), 120)
            time.sleep(6)  # the runner on the road, the sound playing
            sound = "gelatowerAudioContexts().map(c => c.state)"
            self.check(page.evaluate(sound) == ["running"], "the sound plays", json.dumps(page.evaluate(sound)))
            page.evaluate("gelatowerHide(true)")
            time.sleep(0.5)
            before = page.evaluate("Module.gelatowerSteppedFrames")
            time.sleep(2)
            after = page.evaluate("Module.gelatowerSteppedFrames")
            self.check(before == after, "a hidden page steps no frame", f"{before} then {after}")
            self.check(page.evaluate(sound) == ["suspended"], "a hidden page is silent",
                       json.dumps(page.evaluate(sound)))
            page.evaluate("gelatowerHide(false)")
            time.sleep(2)
            stepped = page.evaluate("Module.gelatowerSteppedFrames")
            lines = [t for _, t in page.console_lines()]
            paused = any("[PauseController::pause] Paused" in t for t in lines)
            resumed = any("[PauseController::resume] Resumed" in t for t in lines)
            self.check(page.evaluate(sound) == ["running"], "showing the page again resumes the sound",
                       json.dumps(page.evaluate(sound)))
            self.check(paused and not resumed and stepped > after,
                       "showing the page leaves the level paused under running frames",
                       f"paused {paused}, resumed {resumed}, frames {after} -> {stepped}")
        finally:
            page.close()

    def download_size(self):
        app = os.path.join(self.folder, "app")
        sizes = {name: os.path.getsize(os.path.join(app, name))
                 for name in ("gelatower.wasm", "gelatower.data", "gelatower.js", "gelatower.html")}
        total = sizes["gelatower.wasm"] + sizes["gelatower.data"]
        self.figures["download_bytes"] = sizes
        self.check(total <= DOWNLOAD_BUDGET, "module and packed content within the download budget",
                   f"{total} bytes")


def main(argv):
    folder = "build-web"
    screenshot = None
    args = list(argv)
    while args:
        arg = args.pop(0)
        if arg == "--screenshot" and args:
            screenshot = args.pop(0)
        else:
            folder = arg
    if not os.path.exists(os.path.join(folder, PAGE)):
        print(f"web-test: no page at {folder}/{PAGE} (make web)")
        return 2
    test = WebTest(folder, screenshot or os.path.join(folder, "web-midlevel.png"))
    server, url = serve(folder)
    try:
        test.download_size()
        test.play_and_reload(url)
        test.storage_refused(url)
        test.no_webgl2(url)
        test.installable(url)
        test.quota_refused_without_vibration(url)
        test.tall_phone(url)
        test.hidden_page(url)
    finally:
        stop(server)
    test.offline_and_update()
    print("web-test: figures " + json.dumps(test.figures))
    print(f"web-test: {test.passed} passed, {test.failed} failed")
    return 1 if test.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
