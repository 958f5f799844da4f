#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/control.hpp"
#include "toolkit/key.hpp"

namespace toolkit {

/// A one-line box for typing, with a caret. Text that is too long scrolls.
class TextBox : public Control {
public:
    TextBox(Window& window, Point at, Size size, bool is_visible,
            std::function<void(Key)> on_key_down);

    Twips width() const { return size_.width; }
    const std::string& text() const { return text_; }
    void clear();

    /// Tells the owner of the key, then does the key's editing.
    void key_down(Key key);
    /// Inserts UTF-8 text at the caret; a control character types nothing.
    void type(std::string_view characters);

    void draw(Scene& scene) const override;

private:
    std::size_t before_caret() const;
    std::size_t after_caret() const;
    void erase(std::size_t from, std::size_t to);
    void scroll_to_caret();
    Twips width_up_to(std::size_t offset) const;
    Area inset(Twips margin) const;

    Size size_;
    std::function<void(Key)> on_key_down_;
    std::string text_;
    std::size_t caret_ = 0;  // an offset in bytes, always between two characters
    Twips scrolled_ = 0;     // how much of the text has left the box on the left
};

}  // namespace toolkit
