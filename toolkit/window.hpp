#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/host.hpp"
#include "toolkit/key.hpp"
#include "toolkit/scene.hpp"

namespace toolkit {

class Application;
class Control;
class TextBox;
class Timer;

enum class Border {
    none,
    fixed_single,  ///< a caption and a close button; no resizing, minimising or maximising
};

struct WindowDesign {
    std::string caption;
    std::optional<Picture> icon;
    Border border;
    bool in_task_bar;
    Colour background;
    Size client_size;
};

/// A top-level window. A subclass has its controls and timers as members and overrides the events
/// that it handles. The window comes up in the middle of the screen, in the size that it has once
/// it is loaded.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() = default;

    Host& host() const;
    const WindowDesign& design() const { return design_; }
    Size client_size() const { return client_size_; }
    /// The client area and the caption, which counts the same whatever the desktop draws.
    Size outer_size() const;
    Scene scene() const;

protected:
    Window(Application& application, WindowDesign design);

    /// Comes once, before the window is on the screen.
    virtual void Form_Load() {}
    /// Comes for every key, repeats included, unless a text box has the focus.
    virtual void Form_KeyDown(Key /*key*/) {}
    /// Follows the key-down of a key that produces a character.
    virtual void Form_KeyPress() {}

    void set_outer_size(Size size);
    /// The box takes all keys for as long as it is visible.
    void give_focus(TextBox& box) { focus_ = &box; }
    /// Closes and destroys the window once the running handler has returned.
    void unload() { unloaded_ = true; }
    /// No further event is handled.
    void end_program();

private:
    friend class Application;  // brings the events
    friend class Control;      // enters and leaves the stacking
    friend class Timer;        // enters the list of timers

    void key_down(Key key);
    void key_press(std::string_view character);
    bool box_has_focus() const;
    Timer* next_timer() const;
    Twips caption_height() const;

    Application& application_;
    WindowDesign design_;
    Size client_size_;
    std::list<const Control*> back_to_front_;
    std::vector<Timer*> timers_;
    TextBox* focus_ = nullptr;
    bool unloaded_ = false;
};

}  // namespace toolkit
