// Keeps this build's files in the browser's cache after the first visit, so a later start needs
// no network. The build's version (a digest of its files, filled in when the build is made) names
// the cache: a new build installs beside the old one, and takes over only once no page of the old
// one is open (the next start), so a page never mixes files of two builds. Then the old cache goes.
const version = '@ARCWOOD_WEB_VERSION@';
const files = [@ARCWOOD_WEB_FILES@];
const cacheName = `arcwood-${version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('arcwood-') && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
