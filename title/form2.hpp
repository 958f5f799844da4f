#pragma once

#include <cstdint>
#include <functional>

#include "toolkit/sprite_array.hpp"
#include "toolkit/timer.hpp"
#include "toolkit/window.hpp"

namespace title {

/// The title screen: three sets of pictures, then the game.
class Form2 : public toolkit::Window {
public:
    Form2(toolkit::Application& application, std::function<void()> show_game);

private:
    void Timer1_Timer();
    void Form_KeyPress() override;
    void hand_over();

    // The pictures, front first.
    toolkit::Sprite Label2;  ///< the game's title
    toolkit::Sprite Label1;  ///< the word "Uvádí" (presents)
    toolkit::Sprite Image4;  ///< the gate
    toolkit::Sprite Image3;  ///< the maker's logo
    toolkit::SpriteArray Z;  ///< a wall block
    toolkit::SpriteArray V;  ///< an apple
    toolkit::Sprite Image1;  ///< a stretch of wall with apples on it
    toolkit::Sprite Image2;  ///< the locomotive

    toolkit::Timer Timer1;        ///< the beat of the sequence
    std::int16_t TitleStage = 0;  ///< how many ticks have passed

    std::function<void()> show_game_;
};

}  // namespace title
