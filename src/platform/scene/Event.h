// An event slot: one handler, bound by name from a screen definition or set from code.
#pragma once

#include <functional>
#include <utility>

namespace platform {

template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event& operator=(Handler handler) {
    handler_ = std::move(handler);
    return *this;
  }
  void clear() { handler_ = nullptr; }
  explicit operator bool() const { return static_cast<bool>(handler_); }

  // Runs the handler, if any. The handler is copied first so that it may rebind or free the
  // event's owner while it runs.
  void operator()(Args... args) const {
    if (!handler_) return;
    Handler h = handler_;
    h(std::forward<Args>(args)...);
  }

 private:
  Handler handler_;
};

}  // namespace platform
