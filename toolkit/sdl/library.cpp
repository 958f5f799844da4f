#include "toolkit/sdl/library.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace toolkit::sdl {
namespace {

[[noreturn]] void give_up(const std::string& reason) {
    SDL_Quit();
    throw std::runtime_error("Nelze otevřít okno: " + reason);
}

}  // namespace

Library::Library() {
    // These are ordinary desktop windows: no reason to switch the desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        give_up(SDL_GetError());
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        // Without a display SDL falls back on windows that nobody can see or close.
        give_up("není k dispozici žádný displej.");
    }
    if (driver == "x11") {
        // X11 takes our pixels as they are. By default SDL would load OpenGL just to copy them,
        // at many times the memory and start-up time. Some other drivers have no other way.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (TTF_Init() != 0) {
        give_up(SDL_GetError());
    }
}

Library::~Library() {
    TTF_Quit();
    SDL_Quit();
}

}  // namespace toolkit::sdl
