// The page's files kept for offline starts. The dist step (scripts/web-dist) writes in the build's
// content hash and its files: a new build is a new worker with a cache of its own, and the old
// cache goes once the new one is complete.
const CACHE = 'mergeup-{{version}}';
const FILES = {{files}};

self.addEventListener('install', (event) => {
  // Checked with the host, so a new cache never takes an old build's file from the HTTP cache; a
  // host that answers "not modified" is not asked for the bytes the page has just downloaded.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'no-cache'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith('mergeup-') && key !== CACHE)
                                    .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The cache first: the page's address carries its parameters, so any address of the page is the
// cached page; anything else (a script passed by address) goes to the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const page = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(page ? './' : request, {ignoreSearch: page}))
    .then((hit) => hit || fetch(request)));
});
