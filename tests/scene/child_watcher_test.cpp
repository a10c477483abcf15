// The watcher of an object's children: every change an index of them by place must see reaches
// it (moves, resizes, list changes, a child's own children, a child's animations starting and
// stopping), and nothing else does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Application.h"
#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"

using namespace platform;

namespace {

// Writes down what it hears: "child NAME" or "list".
class Recorder final : public ChildWatcher {
 public:
  // The child's name, not its address, goes into the log, so an expectation can say which child
  // was heard and in what order.
  void childChanged(Object& child) override { heard.push_back("child " + child.name()); }
  void childListChanged() override { heard.push_back("list"); }
  std::vector<std::string> heard;
};

// Members are built in declaration order. The host comes before the application that takes it, and
// the form comes before the layouts and images made under it. As a result, a and b are children of
// watched, and stranger is a child of other, a sibling layout that nobody watches.
struct Scene {
  HeadlessHost host;
  Application app{host};
  Form form;
  Layout* watched = make<Layout>(&form);
  Layout* other = make<Layout>(&form);
  Image* a = named(watched, "a");
  Image* b = named(watched, "b");
  Image* stranger = named(other, "stranger");
  Recorder recorder;

  // The watcher is set only after every child exists. Anything heard while the scene is being set
  // up is cleared later by the test body.
  Scene() { watched->setChildWatcher(&recorder); }
  // Members are destroyed in reverse order, so the recorder goes before the form that frees
  // watched. Unsetting the watcher here keeps watched from calling a destroyed recorder while its
  // children are freed.
  ~Scene() { watched->setChildWatcher(nullptr); }
  // The layouts live in this scene's form, and watched holds the recorder's address, so a copy
  // would point into another scene.
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Makes a named image under parent. The name is what the recorder writes after "child ".
  static Image* named(Object* parent, const std::string& name) {
    auto* image = make<Image>(parent);
    image->setName(name);
    return image;
  }
};

// The animation is made as a child of image. That is a change to image's own list, so the watcher
// of image's parent hears it as "child NAME", which is why the cases clear the log after calling
// this.
FloatAnimation* moveOf(Image* image, float seconds) {
  auto* move = make<FloatAnimation>(image);
  move->setName("move");
  move->propertyName = "Opacity";  // changes no geometry: only running is heard
  move->startValue = 1;
  move->stopValue = 0.5f;
  move->duration = seconds;
  return move;
}

// name becomes the test's suffix. heard is the exact sequence expected, duplicates included.
struct WatchCase {
  const char* name;
  std::function<void(Scene&)> act;
  std::vector<std::string> heard;
};

class ChildWatch : public ::testing::TestWithParam<WatchCase> {};

TEST_P(ChildWatch, HearsWhatChangedAndNothingElse) {
  const WatchCase& c = GetParam();
  Scene scene;
  // Drops whatever building the scene produced, so only what act causes is compared.
  scene.recorder.heard.clear();
  c.act(scene);
  // Vector equality checks count and order, so a missing, extra or repeated notification fails the
  // case.
  EXPECT_EQ(scene.recorder.heard, c.heard);
}

const std::vector<std::string> kNothing;

INSTANTIATE_TEST_SUITE_P(
    Changes, ChildWatch,
    ::testing::Values(
        WatchCase{"moves",
                  [](Scene& s) {
                    // Each call is heard once. setPosition changes both coordinates of b in one
                    // notification, and the named property "Position.X" is heard like setX.
                    s.a->setX(5);
                    s.a->setY(6);
                    s.b->setPosition(1, 2);
                    s.a->setProperty("Position.X", 9);
                  },
                  {"child a", "child a", "child b", "child a"}},
        // A size set to what it is changes nothing.
        WatchCase{"resizes",
                  [](Scene& s) {
                    // Changing both sizes at once is one notification. The setWidth(10) that
                    // follows leaves a's width as it is, so only b's height change is heard after
                    // it.
                    s.a->setSize(10, 20);
                    s.a->setWidth(10);
                    s.b->setHeight(3);
                  },
                  {"child a", "child b"}},
        WatchCase{"notGeometry",
                  [](Scene& s) {
                    // Neither opacity, visibility, rotation nor tag is reported, even though some
                    // of them change how a looks.
                    s.a->setOpacity(0.5f);
                    s.a->setVisible(false);
                    s.a->setRotationAngle(30);
                    s.a->tag = 3;
                  },
                  kNothing},
        WatchCase{"childAdded", [](Scene& s) { s.stranger->setParent(s.watched); }, {"list"}},
        WatchCase{"childTakenAway", [](Scene& s) { s.a->setParent(s.other); }, {"list"}},
        WatchCase{"childFreed", [](Scene& s) { s.a->destroy(); }, {"list"}},
        WatchCase{"reordered",
                  [](Scene& s) {
                    // Each change of stacking order is one "list", even when it puts a back where
                    // it started.
                    s.a->bringToFront();
                    s.a->sendToBack();
                  },
                  {"list", "list"}},
        // A child's own list changing is a change of that child; what happens further down,
        // or to objects elsewhere, is not heard.
        WatchCase{"grandchildren",
                  [](Scene& s) {
                    // Making inner under a changes a's list, so it is heard as "child a". Moving
                    // inner changes nothing heard, taking it away from a is the second "child a",
                    // and a move of stranger under other is not heard.
                    Image* inner = Scene::named(s.a, "inner");
                    inner->setX(4);
                    inner->setParent(s.other);
                    s.stranger->setX(1);
                  },
                  {"child a", "child a"}},
        WatchCase{"animationStartsAndStops",
                  [](Scene& s) {
                    FloatAnimation* move = moveOf(s.a, 1);
                    s.recorder.heard.clear();  // the animation joining a's children
                    // The first start, the stopAtCurrent, the second start and the stop are each
                    // heard, which makes four in all.
                    move->start();
                    move->start();  // a restart while running changes nothing heard
                    move->stopAtCurrent();
                    move->start();
                    move->stop();
                  },
                  {"child a", "child a", "child a", "child a"}},
        WatchCase{"animationEndsOnItsOwn",
                  [](Scene& s) {
                    // The run lasts 0.05 s, so one 0.1 s step takes it past its end. The only
                    // thing heard after the clear is its ending, reported as a change of b.
                    FloatAnimation* move = moveOf(s.b, 0.05f);
                    move->start();
                    s.recorder.heard.clear();
                    Animation::stepAll(0.1);
                  },
                  {"child b"}},
        WatchCase{"zeroLengthRun",
                  [](Scene& s) {
                    // A run of zero length starts and ends inside start(), so both are heard.
                    FloatAnimation* move = moveOf(s.b, 0);
                    s.recorder.heard.clear();
                    move->start();
                  },
                  {"child b", "child b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The form, its layout and the layout's child are all freed at the end of the block while the
// watcher is still set. The recorder is declared outside the block so it outlives them and can
// show that nothing was called.
TEST(ChildWatchOwnership, AContainerFreedWithItsChildrenCallsNoWatcher) {
  Recorder recorder;
  {
    Form form;
    auto* watched = make<Layout>(&form);
    Scene::named(watched, "a");
    watched->setChildWatcher(&recorder);
    recorder.heard.clear();
  }
  EXPECT_TRUE(recorder.heard.empty());
}

}  // namespace
