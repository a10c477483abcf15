// A failure inside one animation's handler is shown once and the other animations keep moving.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Application.h"
#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"

using namespace platform;

TEST(AnimationGuard, AThrowingHandlerDoesNotFreezeTheOtherAnimations) {
  HeadlessHost host;
  Application app{host};
  Form form;
  form.setClientSize(1000, 576);
  app.show(form);

  auto* failing = make<Layout>(&form);
  auto* failingMove = make<FloatAnimation>(failing);
  failingMove->propertyName = "Position.X";
  failingMove->stopValue = 100;
  failingMove->duration = 1;
  failingMove->loop = true;
  failingMove->delay = 0.01f;  // its first step runs inside the loop, not in start()
  failingMove->onProcess = [](Object*) {
    throw std::runtime_error("List index out of bounds (7)");
  };

  auto* moving = make<Layout>(&form);
  auto* move = make<FloatAnimation>(moving);
  move->propertyName = "Position.X";
  move->stopValue = 100;
  move->duration = 1;

  // The failing animation is created first, so it steps first in every frame.
  failingMove->start();
  move->start();
  host.advance(app, 500);

  EXPECT_GT(moving->x(), 40.0f);
  ASSERT_FALSE(host.messages().empty());
  EXPECT_EQ(host.messages().front(), "List index out of bounds (7)");
}
