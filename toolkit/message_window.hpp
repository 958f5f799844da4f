#pragma once

#include <string>

#include "toolkit/label.hpp"
#include "toolkit/window.hpp"

namespace toolkit {

/// Shows a run-time error until Enter ends the program. It is a window of our own because the
/// desktop's stock box needs fonts that not every desktop has.
class MessageWindow : public Window {
public:
    MessageWindow(Application& application, std::string message);

private:
    void Form_Load() override;
    void Form_KeyDown(Key key) override;

    Label message_;
    Label hint_;
};

}  // namespace toolkit
