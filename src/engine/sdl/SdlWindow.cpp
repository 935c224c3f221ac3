/*
 * Opens the game's window at a size and place that fit the display, gives it an icon and handles
 * the fullscreen key. The fit is made twice: once before the window exists, with no borders, and
 * again once the real borders can be asked for. A missing icon or a failed fullscreen switch does
 * not stop the game; failing to create the window throws.
 */
#include "engine/sdl/SdlWindow.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WindowFit.h"
#include "engine/render/ImageFile.h"

namespace engine {
namespace {

constexpr int kIconPixels = 128;

// A quarter of the design size: the smallest at which buttons and numbers still read.
Vector2 Minimum(const AppOptions& options) { return options.designSize / 4; }

// Prefers the area left free by panels, then the whole display, and last a rectangle of the wanted
// window size at the origin, so FitWindow has an area to work with even when SDL reports none.
ScreenRect Fit(int display, const AppOptions& options, const WindowBorders& borders) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 && SDL_GetDisplayBounds(display, &usable) != 0)
        usable = {0, 0, static_cast<int>(options.windowSize.x), static_cast<int>(options.windowSize.y)};
    return FitWindow({usable.x, usable.y, usable.w, usable.h}, borders, options.windowSize, Minimum(options));
}

// The window manager tells its frame only once the window is on screen; the first fit assumed none.
void RefitToBorders(SDL_Window* window, const AppOptions& options) {
    WindowBorders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return;
    // No borders is what the first fit assumed, so its result stands.
    if (b.top == 0 && b.left == 0 && b.bottom == 0 && b.right == 0) return;
    // Asks for the display the window is on now, which need not be display 0 of the first fit.
    const ScreenRect fit = Fit(SDL_GetWindowDisplayIndex(window), options, b);
    SDL_SetWindowSize(window, fit.w, fit.h);
    SDL_SetWindowPosition(window, fit.x, fit.y);
}

// The same picture the installed game shows in menus, drawn by the game's own SVG loader.
void SetIcon(SDL_Window* window) {
    const auto file = Resources::root() / "icon/mergeup.svg";
    // The error code keeps exists from throwing; a path that cannot be checked counts as not
    // found.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        log::Warning("no window icon: " + file.string() + " not found");
        return;
    }
    const ImagePtr image = LoadImage(file);
    const auto* svg = dynamic_cast<const ImageFile*>(image.get());
    if (!svg) return;  // the loader has said why
    // The surface is ours to free, and may go right after the call because SDL keeps its own copy
    // of the icon.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(svg->Rasterise(kIconPixels, kIconPixels),
                                                                 &SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

SDL_Window* OpenGameWindow(const AppOptions& options) {
    const ScreenRect fit = Fit(0, options, {});
    SDL_Window* window = SDL_CreateWindow(options.windowTitle.c_str(), fit.x, fit.y, fit.w, fit.h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    const Vector2 minimum = Minimum(options);
    // The casts drop fractions: a design 750 wide gives 187.5, so a minimum of 187.
    SDL_SetWindowMinimumSize(window, static_cast<int>(minimum.x), static_cast<int>(minimum.y));
    RefitToBorders(window, options);
    SetIcon(window);
    return window;
}

bool IsFullscreenKey(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

void ToggleFullscreen(SDL_Window* window) {
    // The desktop flag contains the plain fullscreen bit as well, so the whole mask is compared;
    // testing for nonzero would also match the other fullscreen mode.
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log::Warning(std::string("cannot switch the whole screen: ") + SDL_GetError());
}

}  // namespace engine
