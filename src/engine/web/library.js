// The page side of the engine's web backend: canvas drawing, images, Web Audio and the
// preference record in localStorage. preload.js fills Module.mergeup before the game starts.
mergeInto(LibraryManager.library, {
  mergeup_canvas_page: function () { return Module.mergeup.pageCanvas(); },
  mergeup_canvas_create: function (w, h) { return Module.mergeup.addCanvas(document.createElement('canvas'), w, h); },
  mergeup_canvas_free: function (id) { Module.mergeup.canvases[id] = null; },
  mergeup_canvas_resize: function (id, w, h) {
    const c = Module.mergeup.canvases[id].canvas;
    if (c.width !== w) c.width = w;
    if (c.height !== h) c.height = h;
  },
  // The canvas on the page in CSS pixels (width, height, left, top) and the device's pixels per
  // CSS pixel.
  mergeup_canvas_css: function (id, out) {
    const c = Module.mergeup.canvases[id].canvas, r = c.getBoundingClientRect();
    HEAPF32.set([c.clientWidth, c.clientHeight, r.left + c.clientLeft, r.top + c.clientTop,
                 window.devicePixelRatio || 1], out >> 2);
  },
  mergeup_presented: function () { Module.mergeup.presented(); },

  mergeup_fill: function (id, rgba, x, y, w, h) {
    const c = Module.mergeup.ctx(id);
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = Module.mergeup.css(rgba);
    c.fillRect(x, y, w, h);
  },
  mergeup_clip: function (id, x, y, w, h) {
    const c = Module.mergeup.ctx(id);
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
  },
  mergeup_unclip: function (id) { Module.mergeup.ctx(id).restore(); },

  mergeup_shape: function (id, kind, a, b, cc, d, e, f, x, y, w, h, radius, fill, lineWidth, line) {
    const c = Module.mergeup.ctx(id);
    c.setTransform(a, b, cc, d, e, f);
    c.globalAlpha = 1;
    c.beginPath();
    // The outline lies inside the shape, as the desktop rasteriser draws it.
    const i = lineWidth / 2;
    if (kind === 2) c.ellipse(x + w / 2, y + h / 2, Math.max(0, w / 2 - i), Math.max(0, h / 2 - i), 0, 0, 2 * Math.PI);
    else if (kind === 1) c.roundRect(x + i, y + i, Math.max(0, w - 2 * i), Math.max(0, h - 2 * i), Math.max(0, radius - i));
    else c.rect(x + i, y + i, Math.max(0, w - 2 * i), Math.max(0, h - 2 * i));
    if (fill & 255) {
      c.fillStyle = Module.mergeup.css(fill);
      c.fill();
    }
    if (lineWidth > 0 && (line & 255)) {
      c.lineWidth = lineWidth;
      c.strokeStyle = Module.mergeup.css(line);
      c.stroke();
    }
  },

  // The image's handle and size; the game needs it soon, so its decoding starts now.
  mergeup_image_open: function (path, size) {
    const handle = Module.mergeup.imageByPath.get(UTF8ToString(path));
    if (handle === undefined) return 0;
    Module.mergeup.decode(handle);
    const image = Module.mergeup.images[handle];
    HEAPF32[size >> 2] = image.w;
    HEAPF32[(size >> 2) + 1] = image.h;
    return handle;
  },
  // 0 when the image is not decoded yet: nothing is drawn.
  mergeup_image: function (id, handle, a, b, cc, d, e, f, x, y, w, h, pw, ph, grayed, tint, alpha) {
    if (!Module.mergeup.images[handle].img) return 0;
    const c = Module.mergeup.ctx(id);
    c.setTransform(a, b, cc, d, e, f);
    c.globalAlpha = alpha;
    c.drawImage(Module.mergeup.raster(handle, pw, ph, grayed, tint >>> 0), x, y, w, h);
    return 1;
  },

  mergeup_text: function (id, text, a, b, cc, d, e, f, x, y, px, bold, color, outline, outlineColor) {
    const c = Module.mergeup.ctx(id);
    c.setTransform(a, b, cc, d, e, f);
    c.globalAlpha = 1;
    c.font = Module.mergeup.font(px, bold);
    c.textBaseline = 'alphabetic';
    const s = UTF8ToString(text);
    if (outline > 0) {
      c.lineJoin = 'round';
      c.lineWidth = 2 * outline;
      c.strokeStyle = Module.mergeup.css(outlineColor);
      c.strokeText(s, x, y);
    }
    c.fillStyle = Module.mergeup.css(color);
    c.fillText(s, x, y);
  },
  // Width, line height and ascent of one line at `px`.
  mergeup_measure: function (text, px, bold, out) {
    const c = Module.mergeup.measurer();
    c.font = Module.mergeup.font(px, bold);
    const m = c.measureText(UTF8ToString(text));
    const ascent = m.fontBoundingBoxAscent, descent = m.fontBoundingBoxDescent;
    HEAPF32[out >> 2] = m.width;
    HEAPF32[(out >> 2) + 1] = ascent + descent;
    HEAPF32[(out >> 2) + 2] = ascent;
  },

  // The canvas as a PNG file in the file system, and kept for the page's test harness.
  mergeup_save_png: function (id, path) {
    const url = Module.mergeup.canvases[id].canvas.toDataURL('image/png');
    const name = UTF8ToString(path);
    Module.mergeup.screenshots[name] = url;
    try {
      FS.writeFile(name, Uint8Array.from(atob(url.slice(url.indexOf(',') + 1)), (ch) => ch.charCodeAt(0)));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  mergeup_audio_open: function (path) { return Module.mergeup.audio.open(UTF8ToString(path)); },
  mergeup_audio_play: function (clip, volume, loop) { return Module.mergeup.audio.play(clip, volume, !!loop); },
  mergeup_audio_stop: function (voice) { Module.mergeup.audio.stop(voice); },
  mergeup_audio_volume: function (voice, volume) { Module.mergeup.audio.volume(voice, volume); },
  mergeup_audio_pause: function (paused) { Module.mergeup.audio.pause(!!paused); },

  // The store's record: the committed values as one JSON object, so a write is whole or not at all.
  mergeup_store_read: function (key) {
    let text = null;
    try {
      text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {}
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  },
  mergeup_store_write: function (key, value, error, errorSize) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (e) {
      stringToUTF8(String(e && e.message || e), error, errorSize);
      return 0;
    }
  },

  mergeup_store_lock: function (key) { return Module.mergeup.storeLock(UTF8ToString(key)); },

  // A new tab for an address the game has checked, with no hold on the game's page. The tap that
  // asked for it was moments ago, so the browser's pop-up rule lets it through.
  mergeup_open_url: function (url, error, errorSize) {
    try {
      window.open(UTF8ToString(url), '_blank', 'noopener');
      return 1;
    } catch (e) {
      stringToUTF8(String(e && e.message || e), error, errorSize);
      return 0;
    }
  },

  mergeup_page_frame: function (work) { Module.mergeup.frame(work); },
  mergeup_page_script_done: function (ok) { Module.mergeup.scriptDone(!!ok); },
  mergeup_page_images_decoded: function () { return Module.mergeup.imagesDecoded() ? 1 : 0; },
  mergeup_page_fail: function (line) { Module.mergeup.fail(UTF8ToString(line)); },
  mergeup_page_param: function (name) {
    const value = Module.mergeup.params.get(UTF8ToString(name));
    if (value === null || value === undefined) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
  },
});
