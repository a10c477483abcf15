// A window definition that embeds a frame: each has its own name scope and handlers, the
// window's "override" block rebinds the frame's components, and animations switched on in the
// definitions start once the whole window is loaded.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Resources.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/Timer.h"
#include "platform/scene/UiLoader.h"

namespace platform {
namespace {

// The frame's first child is named Label1, the same name as a child of the window, which tests the
// separate scopes. aniTitre is switched on, and the timer is listed as a component, which places
// it after the four visual children.
const char* const kFrameDefinition = R"({
  "class": "TTestMenu", "name": "TestMenu", "props": { "Size": [400, 300] },
  "children": [
    { "class": "TLayout", "name": "Label1" },
    { "class": "TRectangle", "name": "btnPlay", "props": { "Tag": 10 },
      "events": { "OnClick": "btnPlayClick" } },
    { "class": "TRectangle", "name": "btnCancel", "events": { "OnClick": "btnCancelClick" } },
    { "class": "TImage", "name": "imgTitre", "props": { "Opacity": 0 },
      "children": [
        { "class": "TFloatAnimation", "name": "aniTitre",
          "props": { "Enabled": true, "PropertyName": "Opacity", "StartValue": 0, "StopValue": 1,
                     "Duration": 1 } } ] } ],
  "components": [ { "class": "TTimer", "name": "tTick", "props": { "Enabled": false, "Interval": 100 } } ]
})";

class TTestMenu : public Frame {
 public:
  // Handlers are registered before load, because the definition's events name them. Fields are
  // bound after load, because the lookup needs the created objects. At this point only the frame
  // has loaded, so the running state read here shows whether switched-on animations wait for the
  // window.
  explicit TTestMenu(Object* owner) : Frame(owner) {
    UiBinder b(*this);
    b.handler("btnPlayClick", &TTestMenu::btnPlayClick);
    b.handler("btnCancelClick", &TTestMenu::btnCancelClick);
    b.load("testmenu");
    b.field(btnPlay, "btnPlay");
    b.field(btnCancel, "btnCancel");
    b.field(aniTitre, "aniTitre");
    b.field(tTick, "tTick");
    titreRunningWhenConstructed = aniTitre->running();
    // The report reflects the handlers the frame's definition bound. The frame's own OnClick for
    // btnPlay counts as bound even though the window later rebinds it.
    report = b.report();
  }
  void btnPlayClick(Object*) { ++ownPlayClicks; }
  void btnCancelClick(Object*) { ++cancelClicks; }

  Rectangle* btnPlay = nullptr;
  Rectangle* btnCancel = nullptr;
  FloatAnimation* aniTitre = nullptr;
  Timer* tTick = nullptr;
  // This starts as true, so the test passes only if the constructor really read false.
  bool titreRunningWhenConstructed = true;
  UiValidationReport report;
  int ownPlayClicks = 0;
  int cancelClicks = 0;
};

// The frame entry uses the "frame" key in place of "class". The override object is inserted as
// text into its "override" value, so each test can supply its own.
std::string windowDefinition(const std::string& overrides) {
  return R"({ "class": "TfTestMain", "name": "fMain",
    "props": { "ClientWidth": 800, "ClientHeight": 600, "Caption": "Tarvik" },
    "children": [
      { "class": "TLabel", "name": "Label1", "props": { "Text": "outer" } },
      { "frame": "TTestMenu", "name": "frmMenu", "props": { "Align": "Client", "Visible": false },
        "override": )" +
         overrides + R"( } ] })";
}

// Moves btnPlay's click to the window's handler and changes one property of a frame child,
// addressed by the child's name in the frame.
const char* const kOverrides = R"({
  "btnPlay": { "events": { "OnClick": "frmMenubtnPlayClick" } },
  "imgTitre": { "props": { "Width": 120 } } })";

class TfTestMain : public Form {
 public:
  explicit TfTestMain(const std::string& screen) {
    UiBinder b(*this);
    b.handler("frmMenubtnPlayClick", &TfTestMain::frmMenubtnPlayClick);
    // The name given here is loaded from the resource registered with a "ui_" prefix. For example,
    // "testmain" reads "ui_testmain".
    b.load(screen);
    b.field(Label1, "Label1");
    b.field(frmMenu, "frmMenu");
    report = b.report();
  }
  void frmMenubtnPlayClick(Object* sender) { playSender = sender; }

  Label* Label1 = nullptr;
  TTestMenu* frmMenu = nullptr;
  Object* playSender = nullptr;
  UiValidationReport report;
};

class LoaderFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    // Needed so the window's "frame": "TTestMenu" entry can construct this class.
    UiClassRegistry::instance().registerFrameClass<TTestMenu>("TTestMenu");
    registerResource("ui_testmenu", kFrameDefinition);
    registerResource("ui_testmain", windowDefinition(kOverrides));
  }
  // The resources are cleared so the definitions registered by one test are not visible to the
  // next.
  void TearDown() override { clearRegisteredResources(); }
};

TEST_F(LoaderFrame, EmbedsTheFrameInTheWindowScope) {
  TfTestMain main("testmain");
  TTestMenu& menu = *main.frmMenu;

  EXPECT_EQ(main.name(), "fMain");
  EXPECT_EQ(main.caption(), "Tarvik");
  EXPECT_EQ(menu.name(), "frmMenu");
  EXPECT_EQ(menu.owner(), &main);
  EXPECT_EQ(menu.parent(), &main);
  EXPECT_TRUE(menu.pinned());
  // The frame's own size first, then the window's properties for it.
  EXPECT_FALSE(menu.visible());
  // The window's Align Client fills its 800×600 client area and replaces the frame's own 400×300.
  EXPECT_EQ(menu.width(), 800);
  EXPECT_EQ(menu.height(), 600);
  // The frame's own properties still apply under the window's.
  EXPECT_EQ(menu.btnPlay->tag, 10);
}

TEST_F(LoaderFrame, KeepsOneNameScopePerOwner) {
  TfTestMain main("testmain");
  TTestMenu& menu = *main.frmMenu;

  // Each owner resolves names only among the objects it owns. Label1 in the window and Label1 in
  // the frame are two objects, and neither scope sees the other's names.
  Object* outerLabel = findInScope(main, "Label1");
  Object* frameLabel = findInScope(menu, "Label1");
  EXPECT_EQ(outerLabel, main.Label1);
  ASSERT_NE(frameLabel, nullptr);
  EXPECT_NE(frameLabel, outerLabel);
  EXPECT_EQ(frameLabel->owner(), &menu);
  EXPECT_EQ(findInScope(main, "btnPlay"), nullptr);
  EXPECT_EQ(findInScope(menu, "frmMenu"), nullptr);
}

TEST_F(LoaderFrame, OverrideRebindsToTheWindowAndKeepsTheFrameHandlersElsewhere) {
  TfTestMain main("testmain");
  TTestMenu& menu = *main.frmMenu;

  menu.btnPlay->click();
  menu.btnCancel->click();
  // The override sends btnPlay's click to the window with btnPlay as sender, and the frame's
  // handler for it is never called.
  EXPECT_EQ(main.playSender, menu.btnPlay);
  EXPECT_EQ(menu.ownPlayClicks, 0);
  // btnCancel was not overridden, so the frame's own handler still handles it.
  EXPECT_EQ(menu.cancelClicks, 1);
  // The width comes from the window's override, not from the frame definition.
  EXPECT_EQ(findInScope(menu, "imgTitre")->as<Image>()->width(), 120);
  // Every handler registered by either class was bound by some definition.
  EXPECT_TRUE(main.report.ok()) << main.report.text();
  EXPECT_TRUE(menu.report.ok()) << menu.report.text();
}

TEST_F(LoaderFrame, NonVisualComponentsFollowTheVisualChildren) {
  TfTestMain main("testmain");
  TTestMenu& menu = *main.frmMenu;

  // There are four visual children and then the timer, so the component is at index 4.
  ASSERT_EQ(menu.childCount(), 5u);
  EXPECT_EQ(menu.child(4), menu.tTick);
  EXPECT_EQ(menu.tTick->interval(), 100);
  EXPECT_FALSE(menu.tTick->enabled());
  EXPECT_TRUE(menu.tTick->pinned());
}

TEST_F(LoaderFrame, AnimationsSwitchedOnStartWhenTheWholeWindowIsLoaded) {
  TfTestMain main("testmain");
  TTestMenu& menu = *main.frmMenu;

  // Not yet running while the frame constructs, but running once the window's constructor has
  // finished.
  EXPECT_FALSE(menu.titreRunningWhenConstructed);
  EXPECT_TRUE(menu.aniTitre->running());
  EXPECT_EQ(menu.aniTitre->parent(), findInScope(menu, "imgTitre"));
}

TEST_F(LoaderFrame, OverrideErrorsNameTheFrameAndComponent) {
  registerResource(
      "ui_badoverride",
      windowDefinition(R"({ "btnPlai": { "events": { "OnClick": "frmMenubtnPlayClick" } } })"));
  // FAIL returns from the test if the load succeeds. The message must name the resource, the
  // misspelled component, and the frame's name and class.
  try {
    TfTestMain main("badoverride");
    FAIL() << "an override of a missing component loaded";
  } catch (const UiLoadError& error) {
    EXPECT_STREQ(error.what(),
                 R"(ui_badoverride: override: no component "btnPlai" in "frmMenu" (TTestMenu))");
  }
}

TEST_F(LoaderFrame, FrameAndComponentClassesAreNotInterchangeable) {
  registerResource("ui_frameasclass", R"({ "class": "TfTestMain", "children": [
      { "class": "TTestMenu", "name": "frmMenu" } ] })");
  registerResource("ui_classasframe", R"({ "class": "TfTestMain", "children": [
      { "frame": "TLayout", "name": "frmMenu" } ] })");
  // A frame class used as "class" and a component class used as "frame" are both rejected.
  EXPECT_THROW(TfTestMain("frameasclass"), UiLoadError);
  EXPECT_THROW(TfTestMain("classasframe"), UiLoadError);
}

}  // namespace
}  // namespace platform
