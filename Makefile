# Thin wrapper over CMake. `make play` plays, `make test` runs every test.
# `make play` installs the packages playing needs (scripts/deps.sh play) and builds the game alone; a fresh
# build folder is configured without the tests, and one that `make test` configured keeps them but builds
# only the game. `make test` installs the test packages as well and builds and runs everything.
# SANITIZE=1 builds and tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/;
# SANITIZE=thread with ThreadSanitizer in build-tsan/. Sanitizer builds compile at -O1 with line tables
# only (-g1): what the sanitizers need for their reports, in about half the compile time of -O2 -g.
# `make install PREFIX=DIR` (default /usr/local; DESTDIR is honoured) installs the game, `make uninstall
# PREFIX=DIR` removes it again; `make package` makes the Debian package in the build folder.
SANITIZE ?= 0
JOBS ?= $(shell nproc)
SANITIZER_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CMAKE_FLAGS += -DGELATOWER_SANITIZE=ON $(SANITIZER_FLAGS)
else ifeq ($(SANITIZE),thread)
BUILD ?= build-tsan
CMAKE_FLAGS += -DGELATOWER_SANITIZE_THREAD=ON $(SANITIZER_FLAGS)
else
BUILD ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=Release
endif
PREFIX ?= /usr/local
FUZZ_BUILD ?= build-fuzz
PHONE_BUILD ?= build-phone
FUZZ_SECONDS ?= 60

# What is kept between builds and between clones of the tree, per user: the web libraries and the fuzzers'
# corpora. The compiler cache is ccache's own (~/.cache/ccache unless CCACHE_DIR names another).
CACHE ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/gelatower
# ccache, when installed, in front of every compiler: a second build, and the same build in another clone
# of the tree, compile only what changed. Paths under the tree are hashed relative to it and the build
# folder's own path is left out of the hash (it only names the folder in the debug information), so a
# fresh clone anywhere finds the objects of the last one.
ifneq ($(shell command -v ccache 2>/dev/null),)
LAUNCHER = -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
# Emscripten's compiler runs through it as well.
export EM_COMPILER_WRAPPER ?= ccache
endif
CMAKE_FLAGS += $(LAUNCHER)

WEB_BUILD ?= build-web
# Libraries built once for the web build (scripts/web-libs.sh), outside the tree so that every clone shares
# them; rebuilt when the installed Debian package's version changes.
WEB_CACHE ?= $(CACHE)/web-libs
# Emscripten's tools run under the machine's Node.js, which finds Debian's node modules only through this.
WEB_ENV = NODE_PATH=/usr/share/nodejs

# The game and what its install puts beside it (manual page, changelog): all that playing builds.
GAME_TARGETS = gelatower gelatower_install_files
# A new build folder made for playing has no tests; an existing one keeps what it was configured with.
PLAY_FLAGS = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DGELATOWER_TESTS=OFF)

.PHONY: deps play-deps game build test play install uninstall package icons fuzz bench format phone web web-test web-serve

deps:
	@./scripts/deps.sh

play-deps:
	@./scripts/deps.sh play

game: play-deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) $(PLAY_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target $(GAME_TARGETS)

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DGELATOWER_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

play: game
	@$(BUILD)/app/gelatower --assets assets

install: game
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# What the install rules (app/CMakeLists.txt) put in the prefix.
uninstall:
	@rm -rf "$(DESTDIR)$(PREFIX)/bin/gelatower" "$(DESTDIR)$(PREFIX)/share/gelatower" \
	  "$(DESTDIR)$(PREFIX)/share/applications/gelatower.desktop" "$(DESTDIR)$(PREFIX)/share/doc/gelatower" \
	  "$(DESTDIR)$(PREFIX)/share/man/man6/gelatower.6.gz" "$(DESTDIR)$(PREFIX)"/share/icons/hicolor/*/apps/gelatower.png

package: build
	@cd $(BUILD) && cpack -G DEB

# Draws the icons again with the game's renderer (scripts/make-icons.py); the PNGs are committed.
icons: build
	@./scripts/make-icons.py $(BUILD)/app/gelatower

fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DGELATOWER_FUZZ=ON $(SANITIZER_FLAGS) $(LAUNCHER) \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@./scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(CACHE)/fuzz-corpus

# The phone library (libmain.so) as CI checks it: built without optimisation, which is quicker and checks
# the same compiling and linking, then looked at for its entry point and for desktop-only code.
phone: deps
	@cmake -S . -B $(PHONE_BUILD) -G Ninja -DGELATOWER_PHONE_LIBRARY=ON -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG=-O0 $(LAUNCHER) >/dev/null
	@cmake --build $(PHONE_BUILD) -j $(JOBS)
	@./scripts/check-phone-library.sh $(PHONE_BUILD)/app/phone/libmain.so

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# The game as a web page in build-web/ (gelatower.html, .js, .wasm and .data, the packed content), with
# Debian's emscripten and libraries built from Debian's sources.
web: deps
	@./scripts/deps.sh web
	@$(WEB_ENV) ./scripts/web-libs.sh $(WEB_CACHE)
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DGELATOWER_WEB_PREFIX=$(abspath $(WEB_CACHE))/prefix -DCMAKE_PREFIX_PATH=$(abspath $(WEB_CACHE))/prefix \
	  -DCMAKE_FIND_ROOT_PATH=$(abspath $(WEB_CACHE))/prefix -DSDL2_DIR=$(abspath $(WEB_CACHE))/prefix/lib/cmake/SDL2 \
	  >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# Plays the page in Debian's headless Chromium as a phone held upright (scripts/web-test.py).
web-test: web
	@/usr/bin/python3 ./scripts/web-test.py $(WEB_BUILD)

# Serves build-web/ on 127.0.0.1:8080, compressed, to play the page in a browser (scripts/web-serve.py).
web-serve: web
	@/usr/bin/python3 ./scripts/web-serve.py $(WEB_BUILD)
