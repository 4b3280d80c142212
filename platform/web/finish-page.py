#!/usr/bin/python3
"""Finishes the web page emscripten linked: the files that make it an installable, offline, light page.

    platform/web/finish-page.py FOLDER [NAME]     (NAME defaults to gelatower; run after every link)

In FOLDER, beside NAME.html, .js, .wasm and .data:
  - the build's version, the first 16 hex digits of a SHA-256 over the files below, written into the page
    as "NAME.js?v=VERSION" (the page asks for the module and the content with the same query, so that no
    cache can hand it the files of another build);
  - NAME.webmanifest, and the icons NAME-192.png and NAME-512.png (app/install/icons, from make icons);
  - NAME-sw.js, the service worker (service-worker.js) with the version and the files filled in;
  - NAME.*.gz beside the page, the script, the module, the content, the manifest and the worker (gzip, always)
    and NAME.*.br (Brotli, when Debian's brotli command is there; stale ones are removed when it is not),
    which scripts/web-serve.py hands to browsers that accept them.
Running it again on the same files gives the same version; changing any of them gives another.
"""
import gzip
import hashlib
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ICON_SIZES = (192, 512)


def main(argv):
    if not argv or len(argv) > 2:
        sys.exit(__doc__)
    folder = argv[0]
    name = argv[1] if len(argv) > 1 else "gelatower"
    path = lambda suffix: os.path.join(folder, name + suffix)  # noqa: E731

    shutil.copyfile(os.path.join(HERE, "manifest.webmanifest"), path(".webmanifest"))
    for size in ICON_SIZES:
        shutil.copyfile(os.path.join(ROOT, "app", "install", "icons", f"gelatower-{size}.png"), path(f"-{size}.png"))

    with open(path(".html"), encoding="utf-8") as f:
        page = f.read()
    script = re.compile(r'src="' + re.escape(name) + r'\.js(\?v=[0-9a-f]+)?"')
    if not script.search(page):
        sys.exit(f"finish-page: {path('.html')} does not load {name}.js")
    unversioned = script.sub(f'src="{name}.js"', page)

    versioned = [name + s for s in (".js", ".wasm", ".data")]
    plain = [name + s for s in (".webmanifest", "-192.png", "-512.png")]
    with open(os.path.join(HERE, "service-worker.js"), encoding="utf-8") as f:
        worker = f.read()
    digest = hashlib.sha256(unversioned.encode("utf-8") + worker.encode("utf-8"))
    for file in versioned + plain:
        with open(os.path.join(folder, file), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    version = digest.hexdigest()[:16]

    with open(path(".html"), "w", encoding="utf-8") as f:
        f.write(script.sub(f'src="{name}.js?v={version}"', page))
    quoted = lambda names: "[" + ", ".join(f'"{n}"' for n in names) + "]"  # noqa: E731
    worker = (worker.replace("@VERSION@", version).replace("@PAGE@", name + ".html")
              .replace("@VERSIONED@", quoted(versioned)).replace("@PLAIN@", quoted(plain)))
    with open(path("-sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)

    brotli = shutil.which("brotli")
    for suffix in (".html", ".js", ".wasm", ".data", ".webmanifest", "-sw.js"):
        source = path(suffix)
        with open(source, "rb") as f, open(source + ".gz", "wb") as out:
            # No name and no time in the header: the same file gives the same bytes.
            with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=out, mtime=0) as packed:
                packed.write(f.read())
        if brotli:
            # Stamped now, not with the source's time (which brotli copies at whole seconds, so that the
            # copy could look older than its source to the server).
            subprocess.run([brotli, "--quality=11", "--force", "--no-copy-stat", "--output=" + source + ".br",
                            source], check=True)
        elif os.path.exists(source + ".br"):
            os.remove(source + ".br")
    print(f"finish-page: {name} version {version}" + ("" if brotli else " (no brotli: gzip only)"))


if __name__ == "__main__":
    main(sys.argv[1:])
