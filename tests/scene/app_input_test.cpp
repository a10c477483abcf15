// Input routing, clicks, hover, gamepads, paint passes and guarded dispatch.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/Gamepad.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Widgets.h"

using namespace platform;

// Each test uses a headless host with a 1000×576 form already shown. button() adds a 100×40 button
// that logs its name on click.
class AppTest : public ::testing::Test {
 protected:
  HeadlessHost host;
  Application app{host};
  Form form;
  std::vector<std::string> log;

  void SetUp() override {
    form.setClientSize(1000, 576);
    app.show(form);
  }

  Button* button(const std::string& name, float x, float y) {
    auto* b = make<Button>(&form);
    b->setName(name);
    b->setPosition(x, y);
    b->setSize(100, 40);
    b->onClick = [this](Object* sender) { log.push_back("click " + sender->name()); };
    return b;
  }
};

// The form sees each key-down first. Zeroing key in the form handler, as for Escape, keeps it from
// the focused field. A repeat is logged as another ordinary press, and key-up reaches the form
// with its character (65, 97).
TEST_F(AppTest, KeysReachTheFormFirstThenTheFocusedControlUnlessConsumed) {
  auto* field = make<Button>(&form);
  form.setFocused(field);
  form.onKeyDown = [this](Object*, std::uint16_t& key, char32_t& keyChar, ShiftState) {
    log.push_back("form " + std::to_string(key) + " " + std::to_string(keyChar));
    if (key == vk::Escape) key = 0;
  };
  field->onKeyDown = [this](Object*, std::uint16_t& key, char32_t&, ShiftState) {
    log.push_back("field " + std::to_string(key));
  };
  form.onKeyUp = [this](Object*, std::uint16_t& key, char32_t& keyChar, ShiftState) {
    log.push_back("up " + std::to_string(key) + " " + std::to_string(keyChar));
  };

  app.keyDown('A', U'a', 0);
  app.keyDown('A', U'a', 0, /*repeat=*/true);  // a repeat is one more key-down
  app.keyDown(vk::Escape, 0, 0);
  app.keyUp('A', U'a', 0);  // the release carries the character too

  EXPECT_EQ(log, (std::vector<std::string>{"form 65 97", "field 65", "form 65 97", "field 65",
                                           "form 27 0", "up 65 97"}));
}

// Mouse-down coordinates are local to the button: (15 - 10, 20 - 10) = (5, 10). A click fires only
// for a left press and release on the same control. The right-button pair logs its down but no
// click.
TEST_F(AppTest, ClickNeedsPressAndReleaseOnTheSameControl) {
  auto* play = button("play", 10, 10);
  button("quit", 200, 10);
  play->onMouseDown = [this](Object*, MouseButton, ShiftState, float x, float y) {
    log.push_back("down " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  };

  app.mouseDown(MouseButton::Left, 15, 20);
  app.mouseUp(MouseButton::Left, 15, 20);
  app.mouseDown(MouseButton::Left, 15, 20);
  app.mouseUp(MouseButton::Left, 210, 20);  // released over another button
  app.mouseDown(MouseButton::Left, 210, 20);
  app.mouseUp(MouseButton::Left, 210, 20);
  app.mouseDown(MouseButton::Right, 15, 20);  // only the left button clicks
  app.mouseUp(MouseButton::Right, 15, 20);

  EXPECT_EQ(log, (std::vector<std::string>{"down 5,10", "click play", "down 5,10", "click quit",
                                           "down 5,10"}));
}

// The button destroys itself in its click handler. Moving away afterwards must produce no leave
// event from it, and hover falls back to the form.
TEST_F(AppTest, AControlFreedByItsOwnClickHandlerIsNotTouchedAgain) {
  auto* bonus = button("bonus", 10, 10);
  bonus->onClick = [this](Object* sender) {
    log.push_back("picked");
    sender->destroy();
  };
  bonus->onMouseLeave = [this](Object*) { log.push_back("leave"); };
  app.mouseDown(MouseButton::Left, 15, 15);
  app.mouseUp(MouseButton::Left, 15, 15);
  app.mouseMove(500, 500);
  EXPECT_EQ(log, (std::vector<std::string>{"picked"}));
  EXPECT_EQ(app.hovered(), &form);
}

// With triggerOnMouseOver the glow's enabled flag follows hover. Moving within the button fires no
// second enter.
TEST_F(AppTest, HoverEntersAndLeavesAndDrivesTriggeredGlows) {
  auto* a = button("a", 10, 10);
  auto* glow = make<GlowEffect>(a);
  glow->triggerOnMouseOver = true;
  glow->enabled = false;
  a->onMouseEnter = [this](Object* s) { log.push_back("enter " + s->name()); };
  a->onMouseLeave = [this](Object* s) { log.push_back("leave " + s->name()); };

  app.mouseMove(20, 20);
  EXPECT_TRUE(a->isMouseOver());
  EXPECT_TRUE(glow->enabled);
  app.mouseMove(25, 25);  // still over it: no new event
  app.mouseMove(600, 300);
  EXPECT_FALSE(a->isMouseOver());
  EXPECT_FALSE(glow->enabled);
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "leave a"}));
}

// Each thrown error is shown once as a host message, and input keeps being dispatched. Two key
// presses therefore yield two "Division by zero" messages.
TEST_F(AppTest, FailuresInHandlersAreShownAndDispatchGoesOn) {
  auto* b = button("b", 10, 10);
  b->onClick = [](Object*) { throw std::runtime_error("Resource walk.png not found"); };
  form.onKeyDown = [](Object*, std::uint16_t&, char32_t&, ShiftState) {
    throw std::runtime_error("Division by zero");
  };
  app.mouseDown(MouseButton::Left, 15, 15);
  app.mouseUp(MouseButton::Left, 15, 15);
  app.keyDown(vk::Space, U' ', 0);
  app.keyDown(vk::Space, U' ', 0);
  EXPECT_EQ(host.messages(), (std::vector<std::string>{"Resource walk.png not found",
                                                       "Division by zero", "Division by zero"}));
}

// Parents paint before their children, and a hidden control is skipped along with its children.
// One second at kFrameMs gives 60 frames of three paints each: 180.
TEST_F(AppTest, PaintPassVisitsVisibleControlsInZOrderEachFrame) {
  auto* back = make<Layout>(&form);
  auto* hidden = make<Layout>(&form);
  auto* hiddenChild = make<Layout>(hidden);
  auto* front = make<Layout>(back);
  hidden->setVisible(false);
  auto record = [this](const char* name) {
    return [this, name](Object*, Canvas&, const RectF&) { log.push_back(name); };
  };
  form.onPaint = record("form");
  back->onPaint = record("back");
  front->onPaint = record("front");
  hidden->onPaint = record("hidden");
  hiddenChild->onPaint = record("hiddenChild");

  host.advance(app, platform::kFrameMs);
  EXPECT_EQ(log, (std::vector<std::string>{"form", "back", "front"}));
  log.clear();
  host.advance(app, 1000);
  EXPECT_EQ(log.size(), 3u * 60u);
}

// The pad follows only the id assigned to it: direction events for pad 4 are ignored. The log
// shows the manager is told of a loss before the pad. Button codes are logged as their integer
// values.
TEST_F(AppTest, GamepadEventsReachManagersAndTheMatchingPad) {
  GamepadManager manager;
  Gamepad pad;
  manager.onNewGamepadDetected = [this](int id) { log.push_back("new " + std::to_string(id)); };
  manager.onGamepadLost = [this](int id) { log.push_back("lost " + std::to_string(id)); };
  manager.onButtonDown = [this](int id, JoystickButton b) {
    log.push_back("down " + std::to_string(id) + " " + std::to_string(int(b)));
  };
  manager.onButtonUp = [this](int, JoystickButton b) {
    log.push_back("up " + std::to_string(int(b)));
  };
  pad.onDirectionPadChange = [this](int, std::uint16_t angle) {
    log.push_back("dpad " + std::to_string(angle));
  };
  pad.onLost = [this](int id) { log.push_back("pad lost " + std::to_string(id)); };

  app.gamepadAdded(3);
  EXPECT_FALSE(pad.isConnected());  // id -1: follows no pad
  pad.id = 3;
  EXPECT_TRUE(pad.isConnected());
  app.gamepadButton(3, JoystickButton::RightTrigger, true);
  app.gamepadButton(3, JoystickButton::A, false);
  app.gamepadDirection(3, 90);
  app.gamepadDirection(4, 180);  // another pad: not this component's
  app.gamepadDirection(3, kDirectionPadCentred);
  app.gamepadRemoved(3);
  EXPECT_FALSE(pad.isConnected());

  EXPECT_EQ(log, (std::vector<std::string>{"new 3", "down 3 12", "up 0", "dpad 90", "dpad 65535",
                                           "lost 3", "pad lost 3"}));
}

// The window is titled before any form is shown on it; a form without a caption keeps that
// title, and so does clearing a form's caption.
TEST(WindowCaption, AnEmptyCaptionLeavesTheWindowsTitle) {
  // Attaching a form to a window that already has a caption keeps that title. Setting an empty
  // caption also keeps it; only a non-empty caption replaces it.
  NullWindowServices window;
  window.caption = "Tarvik";
  Form form;
  form.setWindow(&window);
  EXPECT_EQ(window.caption, "Tarvik");
  form.setCaption("");
  EXPECT_EQ(window.caption, "Tarvik");
  form.setCaption("Paused");
  EXPECT_EQ(window.caption, "Paused");
}

// Full screen takes the null window's 1920×1080 as the client size, and the client-aligned zone
// follows it. Going full screen and resizing to 800×600 each fire onResize once: 2 in all. openUrl
// is only recorded by the host.
TEST_F(AppTest, WindowServicesAndResize) {
  int resizes = 0;
  form.onResize = [&](Object*) { ++resizes; };
  auto* zone = make<Layout>(&form);
  zone->setAlign(Align::Client);
  form.setCaption("Tarvik");
  form.setFullScreen(true);
  EXPECT_EQ(host.nullWindow().caption, "Tarvik");
  EXPECT_TRUE(host.nullWindow().fullScreen);
  EXPECT_EQ(form.clientWidth(), 1920);
  EXPECT_EQ(zone->height(), 1080);
  app.resize(800, 600);
  EXPECT_EQ(zone->width(), 800);
  EXPECT_EQ(resizes, 2);
  host.openUrl("https://example.org");
  EXPECT_EQ(host.urls().size(), 1u);
}
