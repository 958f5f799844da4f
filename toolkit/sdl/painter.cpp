#include "toolkit/sdl/painter.hpp"

#include <SDL_image.h>

#include <variant>

#include "toolkit/sdl/pixels.hpp"

namespace toolkit::sdl {

Handle<SDL_Surface> decode(const Picture& picture) {
    return Handle<SDL_Surface>(checked(IMG_Load_RW(stream_of(picture.file()), SDL_TRUE)));
}

void Painter::paint(Colour background, const Scene& scene) {
    fill(nullptr, background);
    for (const Stroke& stroke : scene) {
        std::visit([this](const auto& each) { draw(each); }, stroke);
    }
}

void Painter::draw(const FillStroke& stroke) {
    const SDL_Rect area = to_pixels(stroke.area);
    fill(&area, stroke.colour);
}

void Painter::draw(const PictureStroke& stroke) {
    Handle<SDL_Surface>& pixels = decoded_[stroke.picture.file().data()];
    if (!pixels) {
        pixels = decode(stroke.picture);
    }
    copy(pixels.get(), stroke.position);
}

void Painter::draw(const TextStroke& stroke) {
    const Handle<SDL_Surface> text = fonts_.render(stroke.text, stroke.font, stroke.colour);
    if (!text) {
        return;
    }
    if (stroke.clip) {
        const SDL_Rect clip = to_pixels(*stroke.clip);
        SDL_SetClipRect(canvas_, &clip);
    }
    copy(text.get(), stroke.position);
    SDL_SetClipRect(canvas_, nullptr);
}

void Painter::fill(const SDL_Rect* area, Colour colour) {
    SDL_FillRect(canvas_, area, SDL_MapRGB(canvas_->format, colour.red, colour.green, colour.blue));
}

void Painter::copy(SDL_Surface* pixels, Point position) {
    SDL_Rect target = to_pixels(Area{position, {}});
    SDL_BlitSurface(pixels, nullptr, canvas_, &target);
}

}  // namespace toolkit::sdl
