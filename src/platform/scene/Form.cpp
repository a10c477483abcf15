#include "platform/scene/Form.h"

namespace platform {

Form::Form(Object* owner) : Control(owner) {}

void Form::setClientSize(float width, float height) {
  setSize(width, height);
  window_->setClientSize(static_cast<int>(width), static_cast<int>(height));
}

void Form::setCaption(std::string caption) {
  caption_ = std::move(caption);
  showCaption();
}

// A form without a caption leaves the window's own title (the game's name) as it is.
void Form::showCaption() {
  if (!caption_.empty()) window_->setCaption(caption_);
}

void Form::setFullScreen(bool fullScreen) {
  fullScreen_ = fullScreen;
  window_->setFullScreen(fullScreen);
  // Full screen covers the display: the new client size is readable at once.
  if (fullScreen) setSize(window_->screenSize().width, window_->screenSize().height);
}

void Form::setBorderStyle(BorderStyle style) {
  borderStyle_ = style;
  window_->setBorderStyle(style);
}

void Form::setWindowState(WindowState state) {
  windowState_ = state;
  window_->setWindowState(state);
}

void Form::setFocused(Control* control) {
  Control* previous = focused_.get();
  if (previous == control) return;
  focused_ = control;
  Ref<Control> gaining(control);
  if (previous != nullptr) previous->focusChanged(false);
  if (Control* now = gaining.get(); now != nullptr && focused_.get() == now) {
    now->focusChanged(true);
  }
}

void Form::setWindow(IWindowServices* window) {
  window_ = window != nullptr ? window : &headlessWindow_;
  // The window takes the form's current look at once.
  showCaption();
  window_->setBorderStyle(borderStyle_);
  window_->setClientSize(static_cast<int>(width()), static_cast<int>(height()));
  if (windowState_ != WindowState::Normal) window_->setWindowState(windowState_);
  if (fullScreen_) window_->setFullScreen(true);
}

void Form::resized() {
  Control::resized();
  onResize(this);
}

Form* formOf(Object* object) {
  Form* found = nullptr;
  for (Object* o = object; o != nullptr; o = o->parent()) {
    if (auto* form = dynamic_cast<Form*>(o)) found = form;
  }
  return found;
}

}  // namespace platform
