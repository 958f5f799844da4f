#include "toolkit/text_box.hpp"

#include <algorithm>
#include <utility>

#include "toolkit/window.hpp"

namespace toolkit {
namespace {

constexpr Font box_font{sans_serif, 8.25};
constexpr Colour frame_colour{128, 128, 128};
constexpr Twips frame_width = 1 * twips_per_pixel;
constexpr Twips text_margin = 3 * twips_per_pixel;
constexpr Twips caret_width = 1 * twips_per_pixel;

/// True for the second and later bytes of a UTF-8 character.
bool continues_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

bool is_control_character(char byte) {
    return static_cast<unsigned char>(byte) < ' ';
}

}  // namespace

TextBox::TextBox(Window& window, Point at, Size size, bool is_visible,
                 std::function<void(Key)> on_key_down)
    : Control(window, at, is_visible), size_(size), on_key_down_(std::move(on_key_down)) {}

void TextBox::clear() {
    erase(0, text_.size());
    scroll_to_caret();
}

void TextBox::key_down(Key key) {
    on_key_down_(key);
    switch (key) {
        case Key::left: caret_ = before_caret(); break;
        case Key::right: caret_ = after_caret(); break;
        case Key::home: caret_ = 0; break;
        case Key::end: caret_ = text_.size(); break;
        case Key::backspace: erase(before_caret(), caret_); break;
        case Key::del: erase(caret_, after_caret()); break;
        default: break;
    }
    scroll_to_caret();
}

void TextBox::type(std::string_view characters) {
    if (std::ranges::any_of(characters, is_control_character)) {
        return;
    }
    text_.insert(caret_, characters);
    caret_ += characters.size();
    scroll_to_caret();
}

void TextBox::draw(Scene& scene) const {
    const Area field = inset(text_margin);
    const Point text_start{field.position.left - scrolled_, field.position.top};
    const Point caret{text_start.left + width_up_to(caret_), text_start.top};

    scene.emplace_back(FillStroke{inset(0), frame_colour});
    scene.emplace_back(FillStroke{inset(frame_width), white});
    scene.emplace_back(TextStroke{text_start, text_, box_font, black, field});
    scene.emplace_back(FillStroke{{caret, {caret_width, field.size.height}}, black});
}

std::size_t TextBox::before_caret() const {
    std::size_t offset = caret_ > 0 ? caret_ - 1 : 0;
    while (offset > 0 && continues_character(text_[offset])) {
        --offset;
    }
    return offset;
}

std::size_t TextBox::after_caret() const {
    std::size_t offset = std::min(caret_ + 1, text_.size());
    while (offset < text_.size() && continues_character(text_[offset])) {
        ++offset;
    }
    return offset;
}

void TextBox::erase(std::size_t from, std::size_t to) {
    text_.erase(from, to - from);
    caret_ = from;
}

void TextBox::scroll_to_caret() {
    const Twips room = inset(text_margin).size.width;
    const Twips caret = width_up_to(caret_);
    const Twips overhang = std::max(width_up_to(text_.size()) - room, Twips{0});
    scrolled_ = std::clamp(std::min(scrolled_, overhang), caret - room, caret);
}

Twips TextBox::width_up_to(std::size_t offset) const {
    return window().host().text_width(text_.substr(0, offset), box_font);
}

Area TextBox::inset(Twips margin) const {
    return {{position.left + margin, position.top + margin},
            {size_.width - 2 * margin, size_.height - 2 * margin}};
}

}  // namespace toolkit
