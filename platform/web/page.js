// The page's side of the web build, run before the module starts (emscripten --pre-js).
//
// Options: the query string gives the program the command-line options that make sense on a page, and
// only those: ?autoplay=1&levels=2&seed=7&lang=de&mute=1&verbose=1 (verbose: information lines on the
// console too, not only warnings and errors). A flag is on for 1, true or an empty value and
// off for 0 or false; anything else is passed on for the program to check (a bad value ends the run
// with the program's own one-line error). Other names are ignored with one console warning.
// Files: the content is packed at /assets, the save folder lives under /data, which is the browser's
// IndexedDB storage (IDBFS) read back before main starts and copied out after each save.
// Summary: a run with `levels` writes its JSON summary to the console as one line when it ends.
// Status: document.body gets data-run="running", then "ended" with data-status set to the exit status.

var pageFlags = { autoplay: "--autoplay", mute: "--mute", verbose: "--verbose" };
var pageValues = { levels: "--levels", seed: "--seed", lang: "--lang" };
var summaryFile = "/run-summary.json";

function pageArguments(search) {
  var args = [];
  var ignored = [];
  new URLSearchParams(search).forEach(function (value, name) {
    if (Object.prototype.hasOwnProperty.call(pageFlags, name)) {
      var on = value === "" || value === "1" || value === "true";
      var off = value === "0" || value === "false";
      if (on) args.push(pageFlags[name]);
      else if (!off) args.push(pageFlags[name] + "=" + value);
    } else if (Object.prototype.hasOwnProperty.call(pageValues, name)) {
      args.push(pageValues[name], value);
    } else {
      ignored.push(name);
    }
  });
  if (ignored.length) console.warn("Ignored page options: " + ignored.join(", "));
  return args;
}

Module.arguments = pageArguments(location.search);
Module.gelatowerSummary = Module.arguments.indexOf("--levels") >= 0;
if (Module.gelatowerSummary) Module.arguments.push("--summary", summaryFile);

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.GELATOWER_ASSETS = "/assets";
  ENV.XDG_DATA_HOME = "/data";
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("gelatower-storage");
  var refused = function (reason) {
    Module.gelatowerStorageRefusal = reason || "no IndexedDB";
    removeRunDependency("gelatower-storage");
  };
  try {
    FS.syncfs(true, function (error) {
      if (error) refused(error.message || error);
      else removeRunDependency("gelatower-storage");
    });
  } catch (error) {
    refused(error.message || error);
  }
});

// One copy to IndexedDB at a time; a save during a copy asks for one more after it.
Module.gelatowerPersistStorage = function () {
  if (Module.gelatowerStorageRefusal) return;
  if (Module.gelatowerPersisting) {
    Module.gelatowerPersistAgain = true;
    return;
  }
  Module.gelatowerPersisting = true;
  FS.syncfs(false, function (error) {
    Module.gelatowerPersisting = false;
    if (error) console.warn("Could not copy the save folder to the browser's storage: " + (error.message || error));
    if (Module.gelatowerPersistAgain) {
      Module.gelatowerPersistAgain = false;
      Module.gelatowerPersistStorage();
    }
  });
};

// main starts here rather than by itself, so that its end (after the asyncify waits in the frame loop)
// can be seen: the summary line, and the status for whoever watches the page.
Module.noInitialRun = true;
Module.onRuntimeInitialized = function () {
  document.body.dataset.run = "running";
  var ended = function (status) {
    if (Module.gelatowerSummary) {
      try {
        console.log(FS.readFile(summaryFile, { encoding: "utf8" }).trim());
      } catch (error) {
        console.warn("The run wrote no summary");
      }
    }
    document.body.dataset.status = String(status);
    document.body.dataset.run = "ended";
  };
  var status = callMain(Module.arguments);
  if (Asyncify.currData) Asyncify.whenDone().then(ended, function (error) {
    console.error(String(error));
    ended(1);
  });
  else ended(status);
};

// Leaving the page (another tab, another app, the screen off): the browser stops the page's frames, and
// the window's hidden event pauses the level when it comes back (PauseController: the level stays paused
// until a touch on Resume). The sound is the page's own to stop at once: every audio context suspends
// while the page is hidden and resumes when it shows again.
function gelatowerAudioContexts() {
  var contexts = [];
  if (typeof AL !== "undefined" && AL.contexts) {
    for (var id in AL.contexts) {
      if (AL.contexts[id] && AL.contexts[id].audioCtx) contexts.push(AL.contexts[id].audioCtx);
    }
  }
  return contexts;
}
document.addEventListener("visibilitychange", function () {
  var hidden = document.visibilityState === "hidden";
  gelatowerAudioContexts().forEach(function (context) {
    var change = hidden ? context.suspend() : context.resume();
    if (change && change.catch) change.catch(function () {});
  });
  if (!hidden) gelatowerStayAwake();
});

// Full screen and awake: the first touch asks for the full screen and a portrait lock, and a screen wake
// lock is held from then on while the page shows (the browser lets it go when the page hides; it is asked
// for again when the page comes back). Each refusal is one console line, and the game plays on.
var gelatowerAwake = { wanted: false, lock: null };
function gelatowerQuiet(what) {
  return function (error) { console.info(what + " refused: " + (error && (error.message || error.name) || error)); };
}
function gelatowerStayAwake() {
  if (!gelatowerAwake.wanted || gelatowerAwake.lock || document.visibilityState !== "visible") return;
  if (!navigator.wakeLock) return gelatowerQuiet("Wake lock")("not offered");
  navigator.wakeLock.request("screen").then(function (lock) {
    gelatowerAwake.lock = lock;
    lock.addEventListener("release", function () { gelatowerAwake.lock = null; });
  }, function (error) {
    gelatowerAwake.wanted = false;
    gelatowerQuiet("Wake lock")(error);
  });
}
function gelatowerFirstTouch() {
  document.removeEventListener("touchend", gelatowerFirstTouch, true);
  document.removeEventListener("mouseup", gelatowerFirstTouch, true);
  var root = document.documentElement;
  var ask = root.requestFullscreen ? root.requestFullscreen({ navigationUI: "hide" })
                                   : Promise.reject(new Error("not offered"));
  ask.then(function () {
    if (!screen.orientation || !screen.orientation.lock) throw new Error("not offered");
    return screen.orientation.lock("portrait").catch(gelatowerQuiet("Portrait lock"));
  }, gelatowerQuiet("Full screen")).catch(gelatowerQuiet("Portrait lock"));
  gelatowerAwake.wanted = true;
  gelatowerStayAwake();
}
// The end of a touch is a user activation the browser accepts for the full screen (its start is not).
document.addEventListener("touchend", gelatowerFirstTouch, true);
document.addEventListener("mouseup", gelatowerFirstTouch, true);
