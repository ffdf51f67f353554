// Keeps the game's files so it starts without a network after the first visit. The cache's
// name changes with every build; the old one is dropped when the new worker takes over.
'use strict';
var CACHE = 'brickfall-@CACHE_VERSION@';
var CORE = ["@KEPT_FILES@"];
// Fetched on the first visit only when a language needs them; kept once fetched.
var LATER = ['brickfall-fonts.js', 'brickfall-fonts.data'];

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches
      .open(CACHE)
      .then(function (cache) {
        return cache.addAll(['./'].concat(CORE));
      })
      .then(function () {
        return self.skipWaiting();
      })
  );
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches
      .keys()
      .then(function (keys) {
        return Promise.all(
          keys
            .filter(function (k) {
              return k.indexOf('brickfall-') === 0 && k !== CACHE;
            })
            .map(function (k) {
              return caches.delete(k);
            })
        );
      })
      .then(function () {
        return self.clients.claim();
      })
  );
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  var url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
        if (hit) return hit;
        return fetch(event.request).then(function (response) {
          var name = url.pathname.split('/').pop();
          if (response.ok && LATER.indexOf(name) >= 0) cache.put(event.request, response.clone());
          return response;
        });
      });
    })
  );
});
