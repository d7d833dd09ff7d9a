// The page's service worker: after the first visit the game starts from the files it kept, with
// no network at all. The cache is named after the build's contents, so a new build is a new
// cache: it is filled when the browser finds the new worker, and the old one is then dropped.
// Saved games live in the browser's IndexedDB, which this worker never touches.
"use strict";
const build = "@BUILD@";
const files = [@FILES@];
const cacheName = "tritonia-" + build;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("tritonia-") &&
                                                        name !== cacheName)
                                   .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's own files from the cache, whatever the address asks (?lang=en is the same page);
// anything else, or a file the cache lacks, from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin)
    return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
