#pragma once

#include <map>

#include "toolkit/scene.hpp"
#include "toolkit/sdl/fonts.hpp"
#include "toolkit/sdl/handle.hpp"

namespace toolkit::sdl {

Handle<SDL_Surface> decode(const Picture& picture);

/// Turns one scene into pixels, in software. The pictures that it decodes go with it: decoding
/// them again is quick, and the title's large ones would otherwise swell the heap for good.
class Painter {
public:
    Painter(SDL_Surface* canvas, Fonts& fonts) : canvas_(canvas), fonts_(fonts) {}

    void paint(Colour background, const Scene& scene);

private:
    void draw(const FillStroke& stroke);
    void draw(const PictureStroke& stroke);
    void draw(const TextStroke& stroke);
    void fill(const SDL_Rect* area, Colour colour);
    void copy(SDL_Surface* pixels, Point position);

    SDL_Surface* canvas_;
    Fonts& fonts_;
    std::map<Resource::pointer, Handle<SDL_Surface>> decoded_;
};

}  // namespace toolkit::sdl
