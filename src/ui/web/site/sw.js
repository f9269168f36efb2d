// Keeps the whole site in the browser's cache, so that after one visit the page
// opens with the network off. The cache is named after the site's content: a new
// build replaces it whole, and the old one is dropped.
'use strict';

const kCache = 'zephalon-@SITE_HASH@';
const kFiles = ['./', 'index.html', 'style.css', 'form.js', 'tools.js', 'app.js', 'zephalon.js', 'zephalon.wasm',
  'manifest.webmanifest', 'zephalon-192.png', 'zephalon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('zephalon-') && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cached copy first: the site changes only with a new build, which brings a new worker.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
