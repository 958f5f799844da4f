#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>

#include "toolkit/resource.hpp"

namespace toolkit::sdl {

struct Release {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

/// Owns an SDL object.
template <typename Object>
using Handle = std::unique_ptr<Object, Release>;

/// Turns the null pointer by which SDL reports a failure into an exception.
template <typename Object>
Object* checked(Object* object) {
    if (object == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    return object;
}

/// A stream for one of SDL's loaders, which must be told to close it.
inline SDL_RWops* stream_of(Resource file) {
    return checked(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
}

}  // namespace toolkit::sdl
