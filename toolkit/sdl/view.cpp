#include "toolkit/sdl/view.hpp"

#include <utility>

#include "toolkit/sdl/motif_hint.hpp"
#include "toolkit/sdl/painter.hpp"
#include "toolkit/sdl/pixels.hpp"

namespace toolkit::sdl {
namespace {

/// The top-left corner that centres a window of that size on the screen.
SDL_Point centring(Size size) {
    SDL_Rect screen{};
    SDL_GetDisplayBounds(0, &screen);
    return {screen.x + (screen.w - to_pixels(size.width)) / 2,
            screen.y + (screen.h - to_pixels(size.height)) / 2};
}

SDL_Window* create_hidden(const Window& window) {
    const WindowDesign& design = window.design();
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (design.border == Border::none) {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    if (!design.in_task_bar) {
        flags |= SDL_WINDOW_SKIP_TASKBAR;
    }
    const SDL_Point corner = centring(window.outer_size());
    const Size size = window.client_size();
    return checked(SDL_CreateWindow(design.caption.c_str(), corner.x, corner.y,
                                    to_pixels(size.width), to_pixels(size.height), flags));
}

}  // namespace

View::View(const Window& window, Fonts& fonts, const View* behind)
    : window_(&window), native_(create_hidden(window)), fonts_(fonts) {
    const WindowDesign& design = window.design();
    if (design.icon) {
        SDL_SetWindowIcon(native_.get(), decode(*design.icon).get());
    }
    if (design.border == Border::fixed_single) {
        allow_only_move_and_close(native_.get());
    }
    if (behind != nullptr) {
        SDL_SetWindowModalFor(native_.get(), behind->native_.get());
    }
    SDL_ShowWindow(native_.get());
    SDL_RaiseWindow(native_.get());  // a window outside the task bar gets no focus unasked
}

void View::refresh() {
    Scene scene = window_->scene();
    if (scene == drawn_) {
        return;
    }
    SDL_Surface* canvas = checked(SDL_GetWindowSurface(native_.get()));
    Painter(canvas, fonts_).paint(window_->design().background, scene);
    SDL_UpdateWindowSurface(native_.get());
    drawn_ = std::move(scene);
}

}  // namespace toolkit::sdl
