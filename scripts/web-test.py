#!/usr/bin/python3
"""The web page played in Debian's headless Chromium, as a touch phone held upright.

    scripts/web-test.py [BUILD-WEB] [--screenshot FILE]

Serves BUILD-WEB (default build-web) on 127.0.0.1 and checks (verbose=1 where the check reads the game's
information lines on the console), each in a fresh browser profile unless said:
  1. ?autoplay=1&levels=2: the run's JSON summary line arrives on the console with two level results and
     frames run; a screenshot taken mid-level shows the game (many colours, not a blank canvas);
  2. a reload without autoplay (same profile) starts at the level the run reached, from the save in the
     browser's storage, and waits for the player: a touch sent on the canvas starts the runner;
  3. storage refused (as in private browsing): one warning, and a level is still played to its result;
  4. no WebGL 2: the page's one-line message, and neither the module nor the content is fetched;
and that the module and packed content stay within the download budget. Prints the figures measured.
Ends with 'web-test: N passed, M failed'; exit status 1 when any failed.
"""

import functools
import http.server
import json
import os
import re
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_page import BrowserPage  # noqa: E402
from png_read import read_png  # noqa: E402

PAGE = "app/gelatower.html"
PHONE = (360, 640)  # CSS pixels, portrait
DOWNLOAD_BUDGET = 8 * 1000 * 1000  # bytes of module and packed content, before compression
RUN_SECONDS = 240  # one run of two levels takes about a minute here
LEVEL_LOADED = re.compile(r"LEVEL_LOADED data/levels/Level(\d+)\.json")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/{PAGE}"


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
                                    ".filter(n => /\\.(wasm|data)$/.test(n)).length")
            self.check(fetched == 0, "without WebGL 2 nothing more is downloaded", f"{fetched} files")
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
    finally:
        server.shutdown()
    print("web-test: figures " + json.dumps(test.figures))
    print(f"web-test: {test.passed} passed, {test.failed} failed")
    return 1 if test.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
