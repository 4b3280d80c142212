"""A page in Debian's headless Chromium, driven through its DevTools protocol over a websocket.

BrowserPage starts Chromium with an empty profile and a DevTools port on 127.0.0.1, opens one page and
offers what the web tests need: navigate, evaluate, console lines, touch events, phone emulation and
screenshots. Only python3-websocket (Debian) is needed; no browser is downloaded.
"""

import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

# Chromium's own fetches (updates, sync, field trials) find no network here and only slow it down.
QUIET_FLAGS = [
    "--headless=new",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--disable-quic",
    "--mute-audio",
    "--autoplay-policy=no-user-gesture-required",
    # WebGL 2 without a GPU: SwiftShader's software Vulkan behind ANGLE, Chromium's own choice there. (Asking
    # for it with --use-angle=swiftshader takes another path that stalls the page for up to seconds.)
    "--enable-unsafe-swiftshader",
]


def find_chromium():
    """The browser: $CHROMIUM, else chromium on PATH, else Debian's /usr/bin/chromium."""
    for candidate in (os.environ.get("CHROMIUM"), shutil.which("chromium"), "/usr/bin/chromium"):
        if candidate and os.path.exists(candidate):
            return candidate
    raise RuntimeError("no chromium found (install Debian's chromium or set CHROMIUM)")


class BrowserPage:
    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="gelatower-chromium-")
        flags = list(QUIET_FLAGS)
        # Chromium refuses to start as root inside its sandbox; users are not root, so only then.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen(
            [find_chromium(), *flags, "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             f"--user-data-dir={self.profile}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        port = self._devtools_port()
        self.socket = websocket.create_connection(self._page_socket(port), timeout=60, suppress_origin=True)
        self.next_id = 0
        self.replies = {}
        self.replied = threading.Condition()
        self.console = []  # (level, text) of every console call, in order
        self.console_lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.call("Runtime.enable")
        self.call("Page.enable")

    # -- set-up ---------------------------------------------------------------------------------------

    def _devtools_port(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line:
                break
            match = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if match:
                # Keep draining the browser's messages so that it never blocks on a full pipe.
                threading.Thread(target=self._drain_stderr, daemon=True).start()
                return int(match.group(1))
        raise RuntimeError("chromium did not open its DevTools port")

    def _drain_stderr(self):
        for _ in self.process.stderr:
            pass

    @staticmethod
    def _page_socket(port):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=5) as reply:
                pages = [t for t in json.load(reply) if t.get("type") == "page"]
            if pages:
                return pages[0]["webSocketDebuggerUrl"]
            time.sleep(0.1)
        raise RuntimeError("chromium opened no page")

    def _read(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except Exception:  # the socket closed: the browser is gone
                with self.replied:
                    self.replied.notify_all()
                return
            if "id" in message:
                with self.replied:
                    self.replies[message["id"]] = message
                    self.replied.notify_all()
            elif message.get("method") == "Runtime.consoleAPICalled":
                params = message["params"]
                text = " ".join(str(arg.get("value", arg.get("description", ""))) for arg in params["args"])
                with self.console_lock:
                    self.console.append((params["type"], text))
            elif message.get("method") == "Runtime.exceptionThrown":
                details = message["params"]["exceptionDetails"]
                text = details.get("exception", {}).get("description") or details.get("text", "")
                with self.console_lock:
                    self.console.append(("exception", text))

    # -- protocol -------------------------------------------------------------------------------------

    def call(self, method, timeout=60, **params):
        """Sends one command and returns its result; a protocol error raises."""
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        deadline = time.monotonic() + timeout
        with self.replied:
            while ident not in self.replies:
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise RuntimeError(f"{method}: no answer from chromium")
                self.replied.wait(min(left, 1.0))
            reply = self.replies.pop(ident)
        if "error" in reply:
            raise RuntimeError(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page (promises are awaited)."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    # -- what the tests use ---------------------------------------------------------------------------

    def emulate_phone(self, width, height, scale=1.0):
        """A touch phone held upright: the viewport, a mobile device and touch in place of the mouse."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=True, screenOrientation={"type": "portraitPrimary", "angle": 0})
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def add_script_on_load(self, source):
        """Runs `source` in every document before the page's own scripts."""
        self.call("Page.addScriptToEvaluateOnNewDocument", source=source)

    def navigate(self, url):
        self.clear_console()
        self.call("Page.navigate", url=url)

    def clear_console(self):
        with self.console_lock:
            self.console.clear()

    def console_lines(self):
        with self.console_lock:
            return list(self.console)

    def wait_for_console(self, predicate, timeout):
        """The first console text for which predicate(text) holds, or None after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        seen = 0
        while time.monotonic() < deadline:
            lines = self.console_lines()
            for _, text in lines[seen:]:
                if predicate(text):
                    return text
            seen = len(lines)
            if self.process.poll() is not None:
                raise RuntimeError("chromium exited")
            time.sleep(0.1)
        return None

    def touch(self, kind, x, y):
        """One touch event of `kind` (touchStart, touchMove, touchEnd) at CSS pixels x, y."""
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)
