// List boxes and combo boxes through the application: selection by click, keys, index and
// text, the popup list, scrolling, and change events once per actual change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"
#include "platform/scene/Form.h"
#include "platform/scene/ListBoxes.h"

using namespace platform;

namespace {

// Each test runs against an 800 x 600 form shown by an application over a headless host. Members
// are built in declaration order, and app is built from host, so host must stay declared first.
class ListTest : public ::testing::Test {
 protected:
  HeadlessHost host;
  Application app{host};
  Form form;

  void SetUp() override {
    form.setClientSize(800, 600);
    app.show(form);
  }

  void clickAt(float x, float y) {
    app.mouseDown(MouseButton::Left, x, y);
    app.mouseUp(MouseButton::Left, x, y);
  }
  // Presses and releases one key, with zero for both remaining arguments.
  void key(std::uint16_t code) {
    app.keyDown(code, 0, 0);
    app.keyUp(code, 0, 0);
  }
};

}  // namespace

TEST_F(ListTest, ListBoxSelectsTheClickedRowAndReportsIt) {
  auto* list = make<ListBox>(&form);
  list->setPosition(100, 100);
  list->setSize(200, 78);  // four rows of 19 in view
  for (const char* name : {"ALICE", "BOB", "CAROL", "DAVE", "ERIN", "FRANK"}) list->addItem(name);
  std::vector<std::string> clicked;
  list->onItemClick = [&](Object* sender, ListBoxItem* item) {
    EXPECT_EQ(sender, list);
    clicked.push_back(item->text());
  };

  EXPECT_EQ(list->itemIndex(), -1) << "no selection at first";
  EXPECT_EQ(list->selected(), nullptr);
  // Rows are 19 high and start at y 101, one under the list's top edge: 101 + 19 * 2 + 5 = 144
  // lands 5 pixels into the third row.
  clickAt(150, 101 + 19 * 2 + 5);
  EXPECT_EQ(list->itemIndex(), 2);
  EXPECT_EQ(list->selected()->text(), "CAROL");
  EXPECT_EQ(clicked, std::vector<std::string>{"CAROL"});
  EXPECT_TRUE(list->isFocused());

  key(vk::Up);
  EXPECT_EQ(list->itemIndex(), 1);
  // From index 1, six Down presses would reach 7. The index clamps at 5, the last of six items,
  // and the view scrolls so rows 2 to 5 fill its four visible slots.
  for (int i = 0; i < 6; ++i) key(vk::Down);
  EXPECT_EQ(list->itemIndex(), 5) << "stops at the last row";
  EXPECT_EQ(list->topIndex(), 2) << "scrolled to keep it in view";
  EXPECT_EQ(clicked.size(), 1u) << "keys select without clicking";

  // The row now at the top of the view is the third one.
  clickAt(150, 101 + 5);
  // The click goes through topIndex: the first visible slot now holds item 2, so CAROL is reported
  // again, and the key moves added no entry.
  EXPECT_EQ(clicked.back(), "CAROL");
}

TEST_F(ListTest, ListBoxIndexOutOfRangeSelectsNoneAndClearEmpties) {
  auto* list = make<ListBox>(&form);
  list->addItem("a");
  list->addItem("b");
  list->setItemIndex(1);
  list->setItemIndex(7);
  EXPECT_EQ(list->itemIndex(), -1);
  list->setItemIndex(0);
  list->item(0)->destroy();  // the selected row goes: nothing is selected
  EXPECT_EQ(list->itemIndex(), -1);
  EXPECT_EQ(list->count(), 1);
  // Only one row is left, so index 1 is out of range and item throws ListIndexError.
  EXPECT_THROW(list->item(1), ListIndexError);
  list->setItemIndex(0);
  list->clear();
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(list->itemIndex(), -1);
}

TEST_F(ListTest, WheelScrollsTheListUnderThePointerWithinItsRows) {
  auto* list = make<ListBox>(&form);
  list->setPosition(100, 100);
  list->setSize(200, 78);
  for (int i = 0; i < 20; ++i) list->addItem("row " + std::to_string(i));
  // Two notches move the top row from 0 to 6, three rows a notch.
  app.mouseWheel(150, 120, -2);  // towards the player: down
  EXPECT_EQ(list->topIndex(), 6);
  // A hundred notches clamp at 20 - 4 = 16, the last top that still fills the four visible slots;
  // rows outside the view are hidden.
  app.mouseWheel(150, 120, -100);
  EXPECT_EQ(list->topIndex(), 16) << "the last row at the bottom";
  EXPECT_TRUE(list->item(19)->visible());
  EXPECT_FALSE(list->item(15)->visible());
  app.mouseWheel(500, 500, 5);  // elsewhere: nothing scrolls
  EXPECT_EQ(list->topIndex(), 16);
}

// Runs without a form or application. Each change of selection, whether from code or from the
// user, fires onChange once, and a call that leaves the selection as it was fires nothing.
TEST(ComboBoxTest, ChangeFiresOncePerActualChangeFromCodeToo) {
  ComboBox combo;
  combo.setItems({"Keyboard", "Joypad"});
  std::vector<int> seen;
  combo.onChange = [&](Object* sender) {
    seen.push_back(static_cast<ComboBox*>(sender)->itemIndex());
  };

  // One row of the table: the action, then the expected index, selected text and running count of
  // onChange calls. The captureless lambdas convert to the plain function pointer act.
  struct Step {
    const char* what;
    void (*act)(ComboBox&);
    int index;
    const char* text;
    std::size_t changes;
  };
  const Step steps[] = {
      {"index 0", [](ComboBox& c) { c.setItemIndex(0); }, 0, "Keyboard", 1},
      {"same index again", [](ComboBox& c) { c.setItemIndex(0); }, 0, "Keyboard", 1},
      {"by text", [](ComboBox& c) { c.selectText("Joypad"); }, 1, "Joypad", 2},
      {"same text again", [](ComboBox& c) { c.selectText("Joypad"); }, 1, "Joypad", 2},
      {"text in another case is no item", [](ComboBox& c) { c.selectText("joypad"); }, -1, "", 3},
      {"no item again", [](ComboBox& c) { c.selectText("Mouse"); }, -1, "", 3},
      {"index out of range", [](ComboBox& c) { c.setItemIndex(5); }, -1, "", 3},
      {"back to 1", [](ComboBox& c) { c.setItemIndex(1); }, 1, "Joypad", 4},
      {"items cut under the selection", [](ComboBox& c) { c.setItems({"Keyboard"}); }, -1, "", 5},
      {"clear without selection", [](ComboBox& c) { c.clear(); }, -1, "", 5},
  };
  for (const Step& step : steps) {
    step.act(combo);
    EXPECT_EQ(combo.itemIndex(), step.index) << step.what;
    EXPECT_EQ(combo.selectedText(), step.text) << step.what;
    EXPECT_EQ(seen.size(), step.changes) << step.what;
  }
  // Each handler reads itemIndex, so seen records the selection after each of the five changes.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, -1, 1, -1}));
}

TEST_F(ListTest, ComboPopupChoosesTheClickedRowOrClosesUnchanged) {
  auto* combo = make<ComboBox>(&form);
  combo->setPosition(100, 50);
  combo->setSize(160, 22);
  for (const char* key : {"Up arrow", "Down arrow", "Left arrow", "Right arrow", "Space"}) {
    combo->addItem(key);
  }
  combo->selectText("Space");
  int changes = 0;
  combo->onChange = [&](Object*) { ++changes; };

  // The box spans y 50 to 72, so this click opens its popup. The list starts at 50 + 22 = 72 and
  // highlights the current selection, Space at index 4.
  clickAt(150, 60);
  ComboPopup* popup = combo->popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(combo->isFocused());
  EXPECT_EQ(popup->listRect().top, 72) << "under the box";
  EXPECT_EQ(popup->rows(), 5);
  EXPECT_EQ(popup->highlighted(), 4);

  // List rows start at 73, one under the list's top, so 73 + 38 + 9 = 120 falls inside row 2.
  clickAt(150, 73 + 19 * 2 + 9);  // the third row
  EXPECT_FALSE(combo->isDroppedDown());
  EXPECT_EQ(combo->selectedText(), "Left arrow");
  EXPECT_EQ(changes, 1);

  clickAt(150, 60);
  clickAt(700, 500);  // outside the list
  EXPECT_FALSE(combo->isDroppedDown());
  EXPECT_EQ(changes, 1);

  clickAt(150, 60);
  clickAt(150, 73 + 19 * 2 + 9);  // the row already selected: no change
  EXPECT_EQ(changes, 1);
}

TEST_F(ListTest, ComboKeysMoveTheSelectionOrThePopupHighlight) {
  auto* combo = make<ComboBox>(&form);
  combo->setItems({"a", "b", "c"});
  combo->setItemIndex(0);
  int changes = 0;
  combo->onChange = [&](Object*) { ++changes; };
  combo->setFocus();

  key(vk::Down);  // closed: the selection moves at once
  EXPECT_EQ(combo->itemIndex(), 1);
  combo->dropDown();
  key(vk::Down);  // open: only the highlight moves
  EXPECT_EQ(combo->itemIndex(), 1);
  EXPECT_EQ(combo->popup()->highlighted(), 2);
  key(vk::Return);
  EXPECT_FALSE(combo->isDroppedDown());
  EXPECT_EQ(combo->itemIndex(), 2);
  combo->dropDown();
  key(vk::Up);
  // Up moves only the highlight, to 1, and Escape drops it. The selection stays 2, and only the
  // first Down and the Return counted as changes.
  key(vk::Escape);
  EXPECT_EQ(combo->itemIndex(), 2);
  EXPECT_EQ(changes, 2);
}

TEST_F(ListTest, ComboPopupOf34KeysFitsAn800x600WindowAndGoesWithItsBox) {
  // The box sits at the top, in the middle, and touching the bottom edge (578 + 22 = 600).
  const float tops[] = {0, 300, 578};
  for (float top : tops) {
    auto* combo = make<ComboBox>(&form);
    combo->setPosition(700, top);
    combo->setSize(160, 22);  // partly past the right edge
    for (int i = 0; i < 34; ++i) combo->addItem("key " + std::to_string(i));
    combo->dropDownCount = 34;
    combo->dropDown();
    const RectF list = combo->popup()->listRect();
    EXPECT_GE(list.top, 0) << top;
    EXPECT_LE(list.bottom, 600) << top;
    EXPECT_LE(list.right, 800) << top;
    // The list holds whole rows plus 2. All 34 rows would need 34 * 19 + 2 = 648, more than the
    // window's 600, so fewer rows show and the popup must scroll.
    EXPECT_EQ(list.height(), combo->popup()->rows() * 19.0f + 2) << top;
    app.mouseWheel(list.left + 5, list.top + 5, -100);
    EXPECT_EQ(combo->popup()->topIndex() + combo->popup()->rows(), 34) << "scrolls to the end";
    delete combo;  // an open popup goes with its box
    // The form is left with no child, so each pass starts from an empty form.
    EXPECT_EQ(form.childCount(), 0u);
  }
}
