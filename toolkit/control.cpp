/*
 * Enters each control at the back of its window's stacking and removes it on destruction through a
 * list iterator, which other insertions and removals leave valid.
 */
#include "toolkit/control.hpp"

#include "toolkit/window.hpp"

namespace toolkit {

Control::Control(Window& window, Point at, bool is_visible)
    : position(at),
      visible(is_visible),
      window_(window),
      place_in_stacking_(window.back_to_front_.insert(window.back_to_front_.begin(), this)) {}

Control::~Control() {
    window_.back_to_front_.erase(place_in_stacking_);
}

}  // namespace toolkit
