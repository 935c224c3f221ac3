// Runs before the game starts: reads the page's parameters, fetches a script passed by address,
// reads every image's size and loads the font while the page still shows its loading text, takes
// the store's lock, and keeps what the engine's page side (library.js) draws with; the images are
// decoded once the game has started.
Module.mergeup = (function () {
  const m = {
    params: new URLSearchParams(window.location.search),
    fontFamily: 'MergeupSans',
    canvases: [null],
    images: [null],
    imageByPath: new Map(),
    screenshots: {},
    // Frame work in milliseconds, the last few seconds of frames, and when the first frame was shown
    // (milliseconds since navigation).
    frameWork: [],
    frames: 0,
    firstFrameAt: null,
    script: null,  // null while no script plays, then 'running', 'done' or 'failed'
    failure: null,
    rasters: new Map(),
    rasterPixels: 0,
    rasterBudget: 6 * 1080 * 1920,
  };

  m.addCanvas = function (canvas, w, h) {
    if (w > 0) canvas.width = w;
    if (h > 0) canvas.height = h;
    m.canvases.push({canvas: canvas, ctx: canvas.getContext('2d')});
    return m.canvases.length - 1;
  };
  m.pageCanvas = function () {
    if (!m.pageId) m.pageId = m.addCanvas(document.getElementById('canvas'), 0, 0);
    return m.pageId;
  };
  m.ctx = function (id) { return m.canvases[id].ctx; };
  m.measurer = function () {
    if (!m.measureCtx) m.measureCtx = document.createElement('canvas').getContext('2d');
    return m.measureCtx;
  };
  m.css = function (rgba) {
    return 'rgba(' + (rgba >>> 24) + ',' + ((rgba >>> 16) & 255) + ',' + ((rgba >>> 8) & 255) + ',' +
           ((rgba & 255) / 255) + ')';
  };
  m.font = function (px, bold) { return (bold ? 'bold ' : '') + px + 'px ' + m.fontFamily; };

  // Images rasterised by drawn size, as the desktop renderer keeps them: drawing a decoded SVG every
  // frame would rasterise it every frame. The least recently used go first past the budget.
  m.raster = function (handle, w, h, grayed, tint) {
    const key = handle + ':' + w + 'x' + h + ':' + grayed + ':' + tint;
    let r = m.rasters.get(key);
    if (r) {
      m.rasters.delete(key);
      m.rasters.set(key, r);
      return r;
    }
    const img = m.images[handle].img;
    r = document.createElement('canvas');
    r.width = w;
    r.height = h;
    const c = r.getContext('2d');
    if (grayed) c.filter = 'grayscale(1)';
    c.drawImage(img, 0, 0, w, h);
    if (tint !== 0xffffffff) {
      // Multiplies the colours, then takes the image's own alpha back.
      c.filter = 'none';
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = m.css((tint | 255) >>> 0);
      c.fillRect(0, 0, w, h);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(img, 0, 0, w, h);
    }
    m.rasters.set(key, r);
    m.rasterPixels += w * h;
    // Not a destructuring loop: this emscripten's minifier prints `for (const [k, v] of ...)` wrongly.
    for (const k of m.rasters.keys()) {
      if (m.rasterPixels <= m.rasterBudget || k === key) break;
      const old = m.rasters.get(k);
      m.rasters.delete(k);
      m.rasterPixels -= old.width * old.height;
    }
    return r;
  };

  // Sound: clips decoded as they are opened; one that is not decoded yet is not heard.
  m.audio = {
    context: null,
    clips: [null],
    voices: new Map(),
    nextVoice: 1,
    started: 0,  // voices started, for the page's tests
    paused: false,
    ctx() {
      if (!this.context && window.AudioContext) this.context = new AudioContext();
      return this.context;
    },
    open(path) {
      let bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        return 0;
      }
      const clip = {buffer: null, waiting: []};
      this.clips.push(clip);
      const ctx = this.ctx();
      if (ctx) {
        ctx.decodeAudioData(bytes.slice().buffer).then((buffer) => {
          clip.buffer = buffer;
          for (const id of clip.waiting) this.start(id);
          clip.waiting = [];
        }, () => {});
      }
      return this.clips.length - 1;
    },
    // A loop still decoding starts once it is decoded; a one-shot then is not heard.
    play(handle, volume, loop) {
      const ctx = this.ctx(), clip = this.clips[handle];
      if (!ctx || !clip || (!clip.buffer && !loop)) return 0;
      const id = this.nextVoice++;
      const gain = ctx.createGain();
      gain.gain.value = volume;
      gain.connect(ctx.destination);
      this.voices.set(id, {clip: clip, loop: loop, gain: gain, source: null});
      if (clip.buffer) this.start(id);
      else clip.waiting.push(id);
      return id;
    },
    start(id) {
      const v = this.voices.get(id);
      if (!v) return;
      v.source = this.context.createBufferSource();
      v.source.buffer = v.clip.buffer;
      v.source.loop = v.loop;
      v.source.connect(v.gain);
      v.source.onended = () => this.voices.delete(id);
      v.source.start();
      ++this.started;
    },
    stop(id) {
      const v = this.voices.get(id);
      if (v && v.source) v.source.stop();
      this.voices.delete(id);
    },
    volume(id, volume) {
      const v = this.voices.get(id);
      if (v) v.gain.gain.value = volume;
    },
    pause(paused) {
      this.paused = paused;
      const ctx = this.context;
      if (ctx) paused ? ctx.suspend() : ctx.resume();
    },
  };
  // Browsers start sound only after a gesture on the page.
  for (const type of ['pointerdown', 'keydown', 'touchend']) {
    window.addEventListener(type, () => {
      const ctx = m.audio.ctx();
      if (ctx && ctx.state === 'suspended' && !m.audio.paused) ctx.resume();
    }, true);
  }

  m.presented = function () {
    if (m.firstFrameAt !== null) return;
    m.firstFrameAt = performance.now();
    document.getElementById('loading').hidden = true;
    decodeInBackground();
  };
  m.frame = function (work) {
    ++m.frames;
    m.frameWork.push(work);
    if (m.frameWork.length > 600) m.frameWork.shift();
  };
  m.scriptDone = function (ok) { m.script = ok ? 'done' : 'failed'; };

  // The store's record (WebPrefs.cpp: "mergeup:" and the store's file) and the browser's lock on it,
  // which the store asks about as it opens: 'held' until the page goes, 'elsewhere' when another tab
  // has it, null when the browser has none to give (Web Locks need a secure context).
  m.storeKey = 'mergeup:/data/prefs.db';
  m.storeLockState = null;
  m.storeLock = function (key) {
    if (key !== m.storeKey || m.storeLockState === null) return -1;
    return m.storeLockState === 'held' ? 1 : 0;
  };
  // Without waiting: a second tab is told at once that the game is open elsewhere.
  function lockStore() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise((resolve) => {
      navigator.locks.request(m.storeKey, {ifAvailable: true}, (lock) => {
        m.storeLockState = lock ? 'held' : 'elsewhere';
        resolve();
        return lock && new Promise(() => {});
      }).catch(() => resolve());
    });
  }
  m.fail = function (line) {
    m.failure = line;
    console.error(line);
    document.getElementById('progress').hidden = true;
    document.getElementById('status').textContent = line;
    document.getElementById('loading').hidden = false;
  };

  function svgSize(text) {
    const svg = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    const w = parseFloat(svg.getAttribute('width')), h = parseFloat(svg.getAttribute('height'));
    if (w > 0 && h > 0 && !/%/.test(svg.getAttribute('width') + svg.getAttribute('height'))) return [w, h];
    const box = (svg.getAttribute('viewBox') || '').split(/[\s,]+/).map(Number);
    if (box.length === 4 && box[2] > 0 && box[3] > 0) return [box[2], box[3]];
    return null;
  }

  function pngSize(bytes) {
    if (bytes.length < 24) return null;
    const header = new DataView(bytes.buffer, bytes.byteOffset, 24);
    return [header.getUint32(16), header.getUint32(20)];  // IHDR's width and height
  }

  // An image is known by the size its file states at once; decoding it (an SVG document each) is
  // what takes time, so it happens after the game has started. A file whose size cannot be read is
  // left out: the game names it when it asks for it.
  function addImage(path) {
    const bytes = FS.readFile(path);
    const svg = /\.svg$/i.test(path);
    const size = svg ? svgSize(new TextDecoder().decode(bytes)) : pngSize(bytes);
    if (!size || !(size[0] > 0 && size[1] > 0)) return;
    m.images.push({path: path, type: svg ? 'image/svg+xml' : 'image/png', w: size[0], h: size[1],
                   img: null, decoding: null, failed: false, decodedAt: null});
    m.imageByPath.set(path, m.images.length - 1);
  }

  // A data: address, which the page decodes by itself: a blob: address is looked up in the browser's
  // other process, and those round trips were most of the decoding's time.
  function dataUrl(type, bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return 'data:' + type + ';base64,' + btoa(text);
  }

  // Starts decoding image `handle` unless it has started; the promise settles when it is drawable
  // (or failed, with the game's error line).
  m.decode = function (handle) {
    const image = m.images[handle];
    if (image.decoding) return image.decoding;
    const img = new Image();
    img.src = dataUrl(image.type, FS.readFile(image.path));
    image.decoding = img.decode().then(() => {
      image.img = img;
      image.decodedAt = performance.now();
    }, () => {
      image.failed = true;
      console.error('error: cannot load image ' + image.path + ': the page could not decode it');
    });
    return image.decoding;
  };
  // Every image decoded (those not started are started).
  m.whenDecoded = function () { return Promise.all(m.images.slice(1).map((image, i) => m.decode(i + 1))); };
  m.imagesDecoded = function () {
    m.whenDecoded();
    return m.images.every((image, i) => i === 0 || image.img || image.failed);
  };
  // After the first frame, in the files' order, a few at a time so the frames go on meanwhile; one
  // the game opens is started at once.
  function decodeInBackground() {
    let next = 1;
    const more = () => {
      while (next < m.images.length && m.images[next].decoding) ++next;
      if (next < m.images.length) m.decode(next).then(more);
    };
    for (let i = 0; i < 4; ++i) more();
  }

  function files(dir, out) {
    for (const name of FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = dir + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) files(path, out);
      else out.push(path);
    }
    return out;
  }

  // A script or host settings passed to the page: an address, or the JSON itself.
  async function pageFile(param, path) {
    const value = m.params.get(param);
    if (value === null) return;
    let text = value;
    if (!/^\s*[[{]/.test(value)) {
      const response = await fetch(value);
      if (!response.ok) throw new Error('cannot read ' + value + ' (HTTP ' + response.status + ')');
      text = await response.text();
    }
    FS.mkdirTree('/page');
    FS.writeFile(path, text);
  }

  async function prepare() {
    const font = new FontFace(m.fontFamily, FS.readFile('/font.woff').slice().buffer);
    document.fonts.add(await font.load());
    files('/assets', []).filter((p) => /\.(svg|png)$/i.test(p)).forEach(addImage);
    await Promise.all([lockStore(), pageFile('script', '/page/script.json'), pageFile('host', '/page/host-settings.json')]);
  }

  // The assets arrive in the file system as a run dependency of their own: the preparation starts
  // when it is the only one left, and the game when it is done.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    let before = 0;
    Module.monitorRunDependencies = function (left) {
      const ready = left === 1 && before > 1;
      before = left;
      if (!ready) return;
      prepare().then(() => removeRunDependency('mergeup-prepare'),
                     (e) => m.fail('mergeup: ' + (e && e.message || e)));
    };
    addRunDependency('mergeup-prepare');
  });
  return m;
})();
