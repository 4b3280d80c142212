#!/usr/bin/python3
"""Serves the web page (make web) on 127.0.0.1, the way to play it in a browser here:

    scripts/web-serve.py [BUILD-WEB] [--port N]      (defaults: build-web, port 8080; make web-serve)

then open http://127.0.0.1:N/app/gelatower.html (a phone on the same machine's network cannot reach it:
127.0.0.1 only). Files of BUILD-WEB only, with their types (application/wasm for the module, which lets
the browser compile it while it downloads, application/manifest+json for the manifest), each in the
compressed copy the browser accepts (NAME.br, else NAME.gz, written by platform/web/finish-page.py, else
the file itself) with Content-Encoding and Vary: Accept-Encoding. A request with a version query
(NAME?v=...: the module, its script and the content, which change name with every build) may be kept by
the browser for a year; everything else is checked again each time (ETag, 304 when unchanged), so a new
build is seen at once. No folder listings.
"""
import email.utils
import http.server
import os
import socket
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
}
# Preferred first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class PageHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    folder = "."
    server_version = "gelatower-web-serve"

    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def resolve(self, path):
        """The file under the folder that `path` names, or None (outside it, a folder, missing)."""
        parts = [p for p in urllib.parse.unquote(path).split("/") if p]
        if any(p in (".", "..") or "\\" in p for p in parts):
            return None
        full = os.path.join(self.folder, *parts)
        return full if parts and os.path.isfile(full) else None

    def answer(self, body):
        url = urllib.parse.urlsplit(self.path)
        file = self.resolve(url.path)
        if file is None:
            return self.send_bytes(404, b"not found\n", "text/plain; charset=utf-8", body)
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        encoding, sent = None, file
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(file + suffix) and \
                    os.path.getmtime(file + suffix) >= os.path.getmtime(file):
                encoding, sent = name, file + suffix
                break
        stat = os.stat(sent)
        tag = f'"{stat.st_size:x}-{stat.st_mtime_ns:x}{"-" + encoding if encoding else ""}"'
        headers = {"Content-Type": TYPES.get(os.path.splitext(file)[1], "application/octet-stream"),
                   "ETag": tag, "Vary": "Accept-Encoding",
                   "Last-Modified": email.utils.formatdate(stat.st_mtime, usegmt=True),
                   "Cache-Control": "public, max-age=31536000, immutable" if "v=" in url.query else "no-cache"}
        if encoding:
            headers["Content-Encoding"] = encoding
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            for key in ("ETag", "Vary", "Cache-Control"):
                self.send_header(key, headers[key])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.server.encodings[os.path.basename(file)] = encoding or "identity"
        with open(sent, "rb") as f:
            data = f.read()
        self.send_bytes(200, data, headers.pop("Content-Type"), body, headers)

    def send_bytes(self, status, data, kind, body, headers=None):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        for key, value in (headers or {}).items():
            self.send_header(key, value)
        self.end_headers()
        if body:
            self.wfile.write(data)
        self.server.count(len(data) if body else 0)


class PageServer(http.server.ThreadingHTTPServer):
    """The server, counting the bytes of the response bodies it sent (bytes_sent) and noting each file's
    encoding (encodings) for whoever measures."""
    daemon_threads = True

    def __init__(self, folder, port=0):
        handler = type("Handler", (PageHandler,), {"folder": os.path.abspath(folder)})
        super().__init__(("127.0.0.1", port), handler)
        self.bytes_sent = 0
        self.encodings = {}  # file name: the encoding it was last sent in
        self._lock = threading.Lock()
        self._connections = set()

    def process_request(self, request, client_address):
        with self._lock:
            self._connections.add(request)
        super().process_request(request, client_address)

    def shutdown_request(self, request):
        with self._lock:
            self._connections.discard(request)
        super().shutdown_request(request)

    def close(self):
        """Stops serving and drops every open connection (kept-alive ones too): the server is gone."""
        self.shutdown()
        self.server_close()
        with self._lock:
            connections = list(self._connections)
        for connection in connections:
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def handle_error(self, request, client_address):
        # A browser that goes away mid-answer (a page closed or navigated while loading) is no error.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)

    def count(self, size):
        with self._lock:
            self.bytes_sent += size

    def reset_count(self):
        with self._lock:
            self.bytes_sent = 0

    def start(self):
        threading.Thread(target=self.serve_forever, daemon=True).start()
        return self

    def url(self, path=""):
        return f"http://127.0.0.1:{self.server_address[1]}/{path}"


def main(argv):
    folder, port = "build-web", 8080
    args = list(argv)
    while args:
        arg = args.pop(0)
        if arg == "--port" and args:
            port = int(args.pop(0))
        elif arg.startswith("-"):
            sys.exit(__doc__)
        else:
            folder = arg
    if not os.path.isfile(os.path.join(folder, "app", "gelatower.html")):
        sys.exit(f"web-serve: no page at {folder}/app/gelatower.html (make web)")
    server = PageServer(folder, port)
    print(f"web-serve: {server.url('app/gelatower.html')} (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main(sys.argv[1:])
