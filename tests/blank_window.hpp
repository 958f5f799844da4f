#pragma once

#include "toolkit/window.hpp"

namespace tests {

/// A window for trying one control or timer by itself.
struct BlankWindow : toolkit::Window {
    explicit BlankWindow(toolkit::Application& application) : Window(application, {}) {}
};

}  // namespace tests
