#pragma once
// The page side of the web backend (library.js), called from the engine's web files.
#include <cstdint>

extern "C" {
int mergeup_canvas_page();
int mergeup_canvas_create(int w, int h);
void mergeup_canvas_free(int canvas);
void mergeup_canvas_resize(int canvas, int w, int h);
// width, height, left, top (CSS pixels), device pixels per CSS pixel
void mergeup_canvas_css(int canvas, float* box);
void mergeup_presented();
void mergeup_fill(int canvas, uint32_t rgba, float x, float y, float w, float h);
void mergeup_clip(int canvas, float x, float y, float w, float h);
void mergeup_unclip(int canvas);
void mergeup_shape(int canvas, int kind, float a, float b, float c, float d, float e, float f, float x, float y,
                   float w, float h, float radius, uint32_t fill, float lineWidth, uint32_t line);
int mergeup_image_open(const char* path, float* size);
// 0 when the image is not decoded yet: nothing was drawn.
int mergeup_image(int canvas, int image, float a, float b, float c, float d, float e, float f, float x, float y,
                   float w, float h, int pixelWidth, int pixelHeight, int grayed, uint32_t tint, float alpha);
void mergeup_text(int canvas, const char* utf8, float a, float b, float c, float d, float e, float f, float x,
                  float y, float px, int bold, uint32_t color, float outline, uint32_t outlineColor);
void mergeup_measure(const char* utf8, float px, int bold, float* widthLineAscent);
int mergeup_save_png(int canvas, const char* path);

int mergeup_audio_open(const char* path);
int mergeup_audio_play(int clip, float volume, int loop);
void mergeup_audio_stop(int voice);
void mergeup_audio_volume(int voice, float volume);
void mergeup_audio_pause(int paused);

char* mergeup_store_read(const char* key);  // malloc'd, or null when there is no record
int mergeup_store_write(const char* key, const char* value, char* error, int errorSize);
// The browser's lock on the record, taken before the game started: 1 this page holds it, 0 another
// tab does, -1 the browser has none to give.
int mergeup_store_lock(const char* key);

int mergeup_open_url(const char* url, char* error, int errorSize);  // 1 handed to the browser
}
