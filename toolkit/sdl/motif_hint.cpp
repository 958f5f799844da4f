#include "toolkit/sdl/motif_hint.hpp"

#include <SDL_syswm.h>

#include <array>

namespace toolkit::sdl {

void allow_only_move_and_close([[maybe_unused]] SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    constexpr long functions_are_given = 1L << 0;
    constexpr long may_move = 1L << 2;
    constexpr long may_close = 1L << 5;
    const std::array<long, 5> hint{functions_are_given, may_move | may_close};

    Display* display = info.info.x11.display;
    const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, info.info.x11.window, property, property, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hint.data()), hint.size());
#endif
}

}  // namespace toolkit::sdl
