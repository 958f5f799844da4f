#include "toolkit/sprite_array.hpp"

#include <cstddef>
#include <utility>

namespace toolkit {

SpriteArray::SpriteArray(Window& window, Point at, Size size, bool visible, Picture picture)
    : window_(window) {
    elements_.emplace_back(window, at, size, visible, std::move(picture));
}

Sprite& SpriteArray::operator[](int index) {
    return elements_.at(static_cast<std::size_t>(index));
}

int SpriteArray::last_index() const {
    return static_cast<int>(elements_.size()) - 1;
}

Sprite& SpriteArray::add() {
    const Sprite& model = elements_.front();
    return elements_.emplace_back(window_, model.position, model.size, hidden, model.picture);
}

void SpriteArray::destroy_added() {
    while (elements_.size() > 1) {
        elements_.pop_back();
    }
}

}  // namespace toolkit
