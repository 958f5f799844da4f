#pragma once

#include <string>
#include <utility>

#include "toolkit/control.hpp"
#include "toolkit/window.hpp"

namespace toolkit {

/// One line of text on a transparent background, as wide as its caption.
class Label : public Control {
public:
    Label(Window& window, Point at, bool is_visible, Colour colour, Font font, std::string text)
        : Control(window, at, is_visible), caption(std::move(text)), colour_(colour), font_(font) {}

    Twips width() const { return window().host().text_width(caption, font_); }

    void draw(Scene& scene) const override {
        scene.emplace_back(TextStroke{position, caption, font_, colour_, {}});
    }

    std::string caption;

private:
    Colour colour_;
    Font font_;
};

}  // namespace toolkit
