#include "toolkit/window.hpp"

#include <utility>

#include "toolkit/application.hpp"
#include "toolkit/text_box.hpp"
#include "toolkit/timer.hpp"

namespace toolkit {

Window::Window(Application& application, WindowDesign design)
    : application_(application), design_(std::move(design)), client_size_(design_.client_size) {}

Host& Window::host() const {
    return application_.host();
}

Size Window::outer_size() const {
    return {client_size_.width, client_size_.height + caption_height()};
}

void Window::set_outer_size(Size size) {
    client_size_ = {size.width, size.height - caption_height()};
}

Twips Window::caption_height() const {
    return design_.border == Border::none ? 0 : 480;
}

Scene Window::scene() const {
    Scene scene;
    for (const Control* control : back_to_front_) {
        if (control->visible) {
            control->draw(scene);
        }
    }
    return scene;
}

void Window::end_program() {
    application_.end();
}

void Window::key_down(Key key) {
    if (box_has_focus()) {
        focus_->key_down(key);
    } else {
        Form_KeyDown(key);
    }
}

void Window::key_press(std::string_view character) {
    if (box_has_focus()) {
        focus_->type(character);
    } else {
        Form_KeyPress();
    }
}

bool Window::box_has_focus() const {
    return focus_ != nullptr && focus_->visible;
}

Timer* Window::next_timer() const {
    Timer* next = nullptr;
    for (Timer* timer : timers_) {
        if (timer->due() && (next == nullptr || timer->due() < next->due())) {
            next = timer;
        }
    }
    return next;
}

}  // namespace toolkit
