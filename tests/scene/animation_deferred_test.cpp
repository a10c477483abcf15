// Deferred animations catch up exactly: an object whose animations were set aside and resumed
// shows, from then on, the very values, frames and handler calls of a twin stepped all along.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Application.h"
#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"

using namespace platform;

namespace {

// What an object's handlers saw, in order.
using Calls = std::vector<std::string>;

std::string seen(const char* name, const Image& image) {
  return std::string(name) + " x=" + std::to_string(image.x()) + " y=" + std::to_string(image.y()) +
         " o=" + std::to_string(image.opacity());
}

Bitmap strip(AlphaColor color) {
  Bitmap picture(64, 16);
  picture.clear(color);
  return picture;
}

// An enemy's pair: a frame strip and a move whose finish turns it round, changes the strip's
// picture and moves the enemy down.
void enemy(Image& image, Calls& calls) {
  static const Bitmap forth = strip(0xFF102030);
  static const Bitmap back = strip(0xFF405060);
  auto* frames = make<BitmapListAnimation>(&image);
  frames->animationBitmap = forth;
  frames->animationCount = 4;
  frames->duration = 0.35f;
  frames->loop = true;
  frames->animationType = AnimationType::InOut;
  frames->start();
  auto* move = make<FloatAnimation>(&image);
  move->propertyName = "Position.X";
  move->startValue = image.x();
  move->stopValue = image.x() + 96;
  move->duration = 0.7f;
  move->interpolation = Interpolation::Quadratic;
  move->onFinish = [&image, &calls, frames](Object* sender) {
    auto* self = static_cast<FloatAnimation*>(sender);
    calls.push_back(seen("turn", image));
    self->inverse = !self->inverse;
    frames->animationBitmap = self->inverse ? back : forth;
    image.setY(image.y() + 3);
    self->start();
  };
  move->start();
}

void loopingPath(Image& image, Calls&) {
  auto* path = make<PathAnimation>(&image);
  path->points = {{40, 0}, {40, 30}, {-20, 30}};
  path->duration = 0.5f;
  path->loop = true;
  path->start();
}

void autoReverseWithDelay(Image& image, Calls& calls) {
  auto* fade = make<FloatAnimation>(&image);
  fade->propertyName = "Opacity";
  fade->startValue = 0.2f;
  fade->stopValue = 1;
  fade->duration = 0.3f;
  fade->delay = 0.25f;
  fade->autoReverse = true;
  fade->interpolation = Interpolation::Elastic;
  fade->onProcess = [&image, &calls](Object*) { calls.push_back(seen("fade", image)); };
  fade->onFinish = [&image, &calls](Object* sender) {
    calls.push_back(seen("faded", image));
    static_cast<Animation*>(sender)->start();
  };
  fade->start();
}

// A path and a move both drive X: the one stepped last in each step shows.
void pathOverMove(Image& image, Calls& calls) {
  enemy(image, calls);
  loopingPath(image, calls);
}

struct DeferredCase {
  const char* name;
  std::function<void(Image&, Calls&)> build;
  int deferAt;
  int resumeAt;
  // Called on both twins before step `n` is taken.
  std::function<void(Image&, int n)> before = {};
};

void PrintTo(const DeferredCase& c, std::ostream* os) {
  *os << c.name;
}

class DeferredAnimation : public ::testing::TestWithParam<DeferredCase> {
 protected:
  void SetUp() override { app.show(form); }

  struct Twin {
    Image* image = nullptr;
    Calls calls;
  };

  void makeTwin(Twin& twin) {
    twin.image = make<Image>(&form);
    twin.image->setPosition(100, 50);
    twin.image->setSize(16, 16);
    GetParam().build(*twin.image, twin.calls);
  }

  // One frame: the clock moves on by an uneven amount, the step is a fixed frame, so that
  // animations started within a step move by less.
  void frame(int n) {
    static constexpr int kSleepMs[] = {16, 10, 33, 16, 7, 50, 16};
    host.sleepMs(kSleepMs[n % 7]);
    app.stepAnimations(0.016);
  }

  static void expectSame(const Twin& eager, const Twin& lazy, int n) {
    SCOPED_TRACE("after step " + std::to_string(n));
    EXPECT_EQ(eager.image->x(), lazy.image->x());
    EXPECT_EQ(eager.image->y(), lazy.image->y());
    EXPECT_EQ(eager.image->opacity(), lazy.image->opacity());
    EXPECT_EQ(eager.image->bitmap().pixelsId(), lazy.image->bitmap().pixelsId());
    EXPECT_EQ(eager.calls, lazy.calls);
    for (std::size_t i = 0; i < eager.image->childCount(); ++i) {
      const auto* a = eager.image->child(i)->as<Animation>();
      const auto* b = lazy.image->child(i)->as<Animation>();
      ASSERT_NE(a, nullptr);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(a->running(), b->running());
      EXPECT_EQ(a->pause(), b->pause());
      EXPECT_FALSE(b->deferred());
    }
  }

  HeadlessHost host;
  Application app{host};
  Form form;
};

TEST_P(DeferredAnimation, ResumedTwinMatchesTheEagerOneExactly) {
  const DeferredCase& c = GetParam();
  Twin eager, lazy;
  makeTwin(eager);
  makeTwin(lazy);
  const int last = c.resumeAt + 40;
  for (int n = 0; n < last; ++n) {
    if (c.before) {
      c.before(*eager.image, n);
      c.before(*lazy.image, n);
    }
    if (n == c.deferAt) Animation::deferChildren(*lazy.image);
    if (n == c.resumeAt) Animation::resumeChildren(*lazy.image);
    const bool deferred = lazy.image->child(0)->as<Animation>()->deferred();
    const float heldX = lazy.image->x();
    const std::size_t heldCalls = lazy.calls.size();
    frame(n);
    if (deferred) {
      ASSERT_EQ(lazy.image->x(), heldX) << "a deferred animation moved at step " << n;
      ASSERT_EQ(lazy.calls.size(), heldCalls);
    } else {
      expectSame(eager, lazy, n);
    }
  }
}

// Pauses given while deferred are kept in order; a start given while deferred catches up first.
void pauseAndRestart(Image& image, int n) {
  auto* move = image.child(1)->as<FloatAnimation>();
  if (n == 12 || n == 31) move->setPause(true);
  if (n == 20 || n == 33) move->setPause(false);
  if (n == 40) move->start();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DeferredAnimation,
    ::testing::Values(DeferredCase{"enemy", enemy, 5, 60},
                      DeferredCase{"loopingPath", loopingPath, 3, 47},
                      DeferredCase{"autoReverseWithDelay", autoReverseWithDelay, 1, 90},
                      DeferredCase{"pathOverMove", pathOverMove, 8, 70},
                      DeferredCase{"deferredFromTheStart", enemy, 0, 30},
                      DeferredCase{"pauseAndRestart", enemy, 10, 50, pauseAndRestart},
                      // Longer than the log keeps steps nobody needs.
                      DeferredCase{"longAway", enemy, 2, 9000}),
    [](const auto& info) { return std::string(info.param.name); });

// Objects added or freed while others are deferred: the new one steps at once, the freed one is
// forgotten, and neither disturbs the deferred object's catch-up.
TEST(DeferredAnimationChanges, ObjectsAddedAndFreedWhileOthersAreDeferred) {
  HeadlessHost host;
  Application app{host};
  Form form;
  app.show(form);
  Calls eagerCalls, lazyCalls, goneCalls;
  auto* eager = make<Image>(&form);
  auto* lazy = make<Image>(&form);
  auto* gone = make<Image>(&form);
  enemy(*eager, eagerCalls);
  enemy(*lazy, lazyCalls);
  enemy(*gone, goneCalls);
  Animation::deferChildren(*lazy);
  Animation::deferChildren(*gone);
  for (int n = 0; n < 30; ++n) {
    host.sleepMs(16);
    app.stepAnimations(0.016);
  }
  gone->destroy();
  auto* added = make<Image>(&form);
  Calls addedCalls;
  loopingPath(*added, addedCalls);
  const float addedStart = added->y();
  for (int n = 0; n < 30; ++n) {
    host.sleepMs(16);
    app.stepAnimations(0.016);
  }
  EXPECT_NE(added->y(), addedStart);
  Animation::resumeChildren(*lazy);
  EXPECT_EQ(lazy->x(), eager->x());
  EXPECT_EQ(lazy->y(), eager->y());
  EXPECT_EQ(lazyCalls, eagerCalls);
  EXPECT_FALSE(eagerCalls.empty());
}

}  // namespace
