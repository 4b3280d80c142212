// The page's service worker: plays the game offline. finish-page.py writes it beside the page with the
// build's version and its files filled in, so that every build is a new worker.
//
// Install: every file of this build goes into the cache "gelatower-<version>" (the page, the module, the
// packed content, the manifest and the icons), from the browser's HTTP cache where the first visit has
// just put them. The module, its script and its content are asked for as "name?v=<version>", the names
// the page of this build uses, and the page fetched must be this build's: a page of another build (the
// server changed again meanwhile) fails the install rather than cache a mix. A refused cache (the quota)
// fails it too: the open pages are told once, and the game goes on playing from the network.
// Activate: the new worker takes the open pages over at once; caches but this build's and the one before
// it are deleted, so that a page of the older build still loading finds its own files.
// Fetch: the page from this build's cache whatever its query string; versioned files from the cache of
// their version; anything else, or missing, from the network.
"use strict";

var VERSION = "@VERSION@";
var PAGE = "@PAGE@";
var VERSIONED = @VERSIONED@;
var PLAIN = @PLAIN@;
var CACHE = "gelatower-" + VERSION;

function tellPages(message) {
  return self.clients.matchAll({ includeUncontrolled: true, type: "window" }).then(function (pages) {
    pages.forEach(function (page) { page.postMessage(message); });
  });
}

function keep(cache, url, check) {
  return fetch(url).then(function (response) {
    if (!response.ok) throw new Error(url + ": " + response.status);
    if (!check) return cache.put(url, response);
    return response.clone().text().then(function (text) {
      if (!check(text)) throw new Error(url + " is of another build than " + VERSION);
      return cache.put(url, response);
    });
  });
}

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    var files = [keep(cache, PAGE, function (text) { return text.indexOf("?v=" + VERSION + '"') >= 0; })];
    VERSIONED.forEach(function (name) { files.push(keep(cache, name + "?v=" + VERSION)); });
    PLAIN.forEach(function (name) { files.push(keep(cache, name)); });
    return Promise.all(files);
  }).then(function () {
    return self.skipWaiting();
  }, function (error) {
    return caches.delete(CACHE).then(function () {
      return tellPages({ kind: "gelatower-cache-refused", reason: String(error && (error.message || error.name) || error) });
    }).then(function () { throw error; });
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    var ours = names.filter(function (name) { return name.indexOf("gelatower-") === 0; });
    var others = ours.filter(function (name) { return name !== CACHE; });
    // caches.keys() lists the caches in the order they were made: the last of the others is the one before.
    var stale = others.slice(0, -1);
    return Promise.all(stale.map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET") return;
  var url = new URL(request.url);
  var folder = new URL("./", self.location.href).href;
  if (url.href.indexOf(folder) !== 0) return;
  var name = url.pathname.slice(new URL(folder).pathname.length);
  var answer;
  if (name === PAGE) {
    answer = caches.open(CACHE).then(function (cache) { return cache.match(PAGE); });
  } else if (VERSIONED.indexOf(name) >= 0 && url.searchParams.has("v")) {
    answer = caches.match(request);
  } else if (PLAIN.indexOf(name) >= 0) {
    answer = caches.open(CACHE).then(function (cache) { return cache.match(name); });
  } else {
    return;
  }
  event.respondWith(answer.then(function (cached) { return cached || fetch(request); }));
});
