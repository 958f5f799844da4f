/*
 * Runs the event loop, showing the title form with a callback that opens the game window.
 */
#include "board/form1.hpp"
#include "title/form2.hpp"
#include "toolkit/sdl/event_loop.hpp"

int main() {
    return toolkit::sdl::run([](toolkit::Application& application) {
        application.show<title::Form2>([&application] { application.show<board::Form1>(); });
    });
}
