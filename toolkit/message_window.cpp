/*
 * Sets the error text above a hint, makes the window as wide as the wider of the two needs, and
 * ends the program on Enter alone.
 */
#include "toolkit/message_window.hpp"

#include <algorithm>
#include <utility>

namespace toolkit {
namespace {

constexpr Twips margin = 360;
constexpr Font message_font{sans_serif, 12, Weight::bold};
constexpr Font hint_font{sans_serif, 10.5};
constexpr Colour paper{240, 240, 240};

}  // namespace

MessageWindow::MessageWindow(Application& application, std::string message)
    : Window(application, {.caption = "Chyba",
                           .icon = {},
                           .border = Border::fixed_single,
                           .in_task_bar = true,
                           .background = paper,
                           .client_size = {0, 1440}}),
      message_(*this, {margin, 360}, shown, black, message_font, std::move(message)),
      hint_(*this, {margin, 840}, shown, black, hint_font, "Program ukončíte klávesou Enter.") {}

void MessageWindow::Form_Load() {
    // The constructor leaves the width at 0, as it depends on both measured texts. Texts of 3000
    // and 2400 twips give 3000 + 2 * 360 = 3720; the height stays as it was.
    set_outer_size({std::max(message_.width(), hint_.width()) + 2 * margin, outer_size().height});
}

void MessageWindow::Form_KeyDown(Key key) {
    if (key == Key::enter) {
        end_program();
    }
}

}  // namespace toolkit
