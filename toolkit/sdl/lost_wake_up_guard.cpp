#include "toolkit/sdl/lost_wake_up_guard.hpp"

#include <SDL_config.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace toolkit::sdl {

#ifdef SDL_VIDEO_DRIVER_X11

namespace {

/// Xlib's handler is a plain function, which has nowhere else to keep this.
XErrorHandler previous_handler = nullptr;

int ignore_lost_wake_up(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    return previous_handler(display, error);
}

}  // namespace

LostWakeUpGuard::LostWakeUpGuard() {
    previous_handler = XSetErrorHandler(ignore_lost_wake_up);
}

LostWakeUpGuard::~LostWakeUpGuard() {
    XSetErrorHandler(previous_handler);
}

#else

LostWakeUpGuard::LostWakeUpGuard() = default;
LostWakeUpGuard::~LostWakeUpGuard() = default;

#endif

}  // namespace toolkit::sdl
