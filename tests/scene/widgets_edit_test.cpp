// Typing into edit and number boxes through the application: text input, editing keys, case,
// refused control characters, the key handler's say over each key, focus and change events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"
#include "platform/scene/EditBoxes.h"
#include "platform/scene/Form.h"
#include "platform/scene/Widgets.h"

using namespace platform;

namespace {

// The form is shown and the edit focused in SetUp, so app.textInput and key() reach the edit;
// changes counts onChange calls.
class EditTest : public ::testing::Test {
 protected:
  HeadlessHost host;
  Application app{host};
  Form form;
  Edit* edit = nullptr;
  int changes = 0;

  void SetUp() override {
    form.setClientSize(800, 600);
    app.show(form);
    edit = make<Edit>(&form);
    edit->setPosition(100, 100);
    edit->setSize(200, 24);
    edit->onChange = [this](Object*) { ++changes; };
    edit->setFocus();
  }

  // A full press, down then up, with shift state 0.
  void key(std::uint16_t code, char32_t keyChar = 0) {
    app.keyDown(code, keyChar, 0);
    app.keyUp(code, keyChar, 0);
  }
};

// One step of a typing script: text typed, or a key pressed.
struct Step {
  // A step with non-null text is typed; otherwise key is pressed.
  const char* text = nullptr;
  std::uint16_t key = 0;
};
Step typed(const char* text) {
  return {text, 0};
}
Step pressed(std::uint16_t key) {
  return {nullptr, key};
}

struct TypingCase {
  const char* what;
  CharCase charCase;
  std::vector<Step> steps;
  const char* expected;
  // Caret position counted in characters, after all steps.
  int caret;
};

// The caret counts characters, not bytes: "zoé ÿ" gives 5. The control-character literal is split
// after \x01 because a hex escape would otherwise swallow the hex digit 'c'. In the last case,
// Right at the end and Left past the start both clamp, so the caret sits at 0 before "_" is typed.
const TypingCase kTypingCases[] = {
    {"upper case turns letters, keeps the rest",
     CharCase::UpperCase,
     {typed("hero_1!")},
     "HERO_1!",
     7},
    {"upper case of accented letters", CharCase::UpperCase, {typed("zoé ÿ")}, "ZOÉ Ÿ", 5},
    {"normal case keeps what was typed", CharCase::Normal, {typed("aB_?")}, "aB_?", 4},
    {"lower case", CharCase::LowerCase, {typed("AbÇ")}, "abç", 3},
    {"control characters are refused",
     CharCase::Normal,
     {typed("a\tb\x01"
            "c\x7f\r\n")},
     "abc",
     3},
    {"backspace removes the character before the caret",
     CharCase::Normal,
     {typed("abc"), pressed(vk::Back)},
     "ab",
     2},
    {"backspace removes a whole accented character",
     CharCase::Normal,
     {typed("né"), pressed(vk::Back)},
     "n",
     1},
    {"backspace on empty text does nothing", CharCase::Normal, {pressed(vk::Back)}, "", 0},
    {"typing at a caret moved left",
     CharCase::Normal,
     {typed("ac"), pressed(vk::Left), typed("b")},
     "abc",
     2},
    {"delete removes the character after the caret",
     CharCase::Normal,
     {typed("abc"), pressed(vk::Home), pressed(vk::Delete)},
     "bc",
     0},
    {"delete at the end does nothing",
     CharCase::Normal,
     {typed("ab"), pressed(vk::Delete)},
     "ab",
     2},
    {"home and end",
     CharCase::Normal,
     {typed("bc"), pressed(vk::Home), typed("a"), pressed(vk::End), typed("d")},
     "abcd",
     4},
    {"the caret stays inside the text",
     CharCase::Normal,
     {typed("a"), pressed(vk::Right), pressed(vk::Left), pressed(vk::Left), typed("_")},
     "_a",
     1},
};

}  // namespace

// Each case clears the text and sets its case first; an empty text leaves the caret at 0, as the
// empty backspace case expects.
TEST_F(EditTest, TypingScripts) {
  for (const TypingCase& c : kTypingCases) {
    SCOPED_TRACE(c.what);
    edit->setText("");
    edit->setCharCase(c.charCase);
    for (const Step& step : c.steps) {
      if (step.text != nullptr) {
        app.textInput(step.text);
      } else {
        key(step.key);
      }
    }
    EXPECT_EQ(edit->text(), c.expected);
    EXPECT_EQ(edit->caretPosition(), c.caret);
  }
}

// The handler receives the key by reference, and setting it to 0 keeps the key from the box; Enter
// reaches the handler but inserts nothing.
TEST_F(EditTest, EnterReachesTheKeyHandlerWhichCanConsumeAnyKey) {
  std::vector<std::uint16_t> seen;
  edit->onKeyDown = [&](Object* sender, std::uint16_t& key, char32_t&, ShiftState) {
    EXPECT_EQ(sender, edit);
    seen.push_back(key);
    if (key == vk::Back) key = 0;  // the handler keeps Backspace from the box
  };
  app.textInput("ab");
  key(vk::Return, 13);
  key(vk::Back, 8);
  EXPECT_EQ(seen, (std::vector<std::uint16_t>{vk::Return, vk::Back}));
  EXPECT_EQ(edit->text(), "ab") << "Enter types nothing; the consumed Backspace deletes nothing";

  // A key the window consumes never reaches the box.
  form.onKeyDown = [](Object*, std::uint16_t& key, char32_t&, ShiftState) { key = 0; };
  // With the edit's handler cleared, only the form's handler can consume the key, and it runs
  // before the box sees it.
  edit->onKeyDown.clear();
  key(vk::Back, 8);
  EXPECT_EQ(edit->text(), "ab");
}

// "ab" in one input is one change. Refused input, caret moves and setting the same text are none.
// Backspace to "a" and clearing make 3, and Backspace on empty text leaves it at 3.
TEST_F(EditTest, ChangeFiresOncePerActualChangeOfTheText) {
  app.textInput("ab");    // one input, one change
  app.textInput("\x01");  // refused: no change
  key(vk::Left);          // caret only
  edit->setText("ab");    // same text from code
  EXPECT_EQ(changes, 1);
  key(vk::Back);
  edit->setText("");
  EXPECT_EQ(changes, 3);
  key(vk::Back);  // nothing left to delete
  EXPECT_EQ(changes, 3);
}

// The press at (150, 210) lands inside other (100..300, 200..224) and focuses it. The press at
// (410, 110) lands on the button and leaves the focus where it was.
TEST_F(EditTest, TextGoesToTheFocusedBoxOnlyAndAPressFocusesIt) {
  auto* other = make<Edit>(&form);
  other->setPosition(100, 200);
  other->setSize(200, 24);
  auto* button = make<Button>(&form);
  button->setPosition(400, 100);

  app.textInput("a");
  app.mouseDown(MouseButton::Left, 150, 210);
  app.mouseUp(MouseButton::Left, 150, 210);
  EXPECT_TRUE(other->isFocused());
  app.textInput("b");
  app.mouseDown(MouseButton::Left, 410, 110);  // a button does not take the focus
  app.mouseUp(MouseButton::Left, 410, 110);
  app.textInput("c");
  EXPECT_EQ(edit->text(), "a");
  EXPECT_EQ(other->text(), "bc");

  // While hidden, other stays focused, so typing goes to neither box.
  other->setVisible(false);  // a hidden box keeps the focus but takes no typing
  app.textInput("d");
  key(vk::Back);
  EXPECT_EQ(other->text(), "bc");

  // With no focused control, typed text is dropped.
  form.setFocused(nullptr);
  app.textInput("e");  // nobody to type to
  EXPECT_EQ(edit->text(), "a");
}

// Switching to upper case converts the text already there, and later setText calls are converted
// too.
TEST_F(EditTest, UpperCaseAppliesToTextSetFromCodeAndWhenSwitchedOn) {
  edit->setText("ab");
  edit->setCharCase(CharCase::UpperCase);
  EXPECT_EQ(edit->text(), "AB");
  edit->setText("cd");
  EXPECT_EQ(edit->text(), "CD");
}

// From 0.4 with Max 1: 1.5 clamps to 1 (change 1), and 1.7 clamps to 1 again (no change). -3
// clamps to 0, showing a lower bound of 0 (change 2). 0.25 is change 3, and NAN becomes 0 (change
// 4). Then 0.8 is change 5, and lowering Max to 0.5 clamps it (change 6).
TEST(NumberBoxTest, ValueStaysWithinItsBoundsAndChangeFiresOnlyOnRealChanges) {
  NumberBox box;
  int changes = 0;
  box.setMax(1);
  box.setValue(0.4f);
  box.onChange = [&](Object*) { ++changes; };

  struct Case {
    float set;
    float value;
    int changes;
  };
  const Case cases[] = {{0.4f, 0.4f, 0}, {1.5f, 1, 1},      {1.7f, 1, 1}, {-3, 0, 2},
                        {0, 0, 2},       {0.25f, 0.25f, 3}, {NAN, 0, 4}};
  for (const Case& c : cases) {
    box.setValue(c.set);
    EXPECT_EQ(box.value(), c.value) << c.set;
    EXPECT_EQ(changes, c.changes) << c.set;
  }
  box.setValue(0.8f);
  box.setMax(0.5f);  // a bound moved under the value clamps it, and that is a change
  EXPECT_EQ(box.value(), 0.5f);
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(box.text(), "0.5");
}

// End and three Backspaces empty the text "0.4". "0,75x" keeps "0,75", and Enter commits 0.75 as
// "0.75" (change 1). "9" at Home makes 90.75, clamped to 1 on focus loss (change 2). Down, Down,
// Up go 1, 0.9, 0.8, 0.9 in steps of 0.1 (changes 3 to 5). "-" commits nothing and restores "0.9".
TEST_F(EditTest, NumberBoxTakesTypedNumbersOnEnterOrFocusLossAndStepsWithArrows) {
  auto* box = make<NumberBox>(&form);
  box->setMax(1);
  box->setValue(0.4f);
  std::vector<float> seen;
  box->onChange = [&](Object* sender) { seen.push_back(static_cast<NumberBox*>(sender)->value()); };
  box->setFocus();

  key(vk::End);
  key(vk::Back);
  key(vk::Back);
  key(vk::Back);
  app.textInput("0,75x");  // the comma is a decimal point; letters are refused
  EXPECT_EQ(box->text(), "0,75");
  EXPECT_TRUE(seen.empty()) << "typing alone changes no value";
  key(vk::Return, 13);
  EXPECT_EQ(box->value(), 0.75f);
  EXPECT_EQ(box->text(), "0.75");

  key(vk::Home);
  app.textInput("9");  // "90.75" -> clamped to 1 when the box loses the focus
  edit->setFocus();
  EXPECT_EQ(box->value(), 1);
  EXPECT_EQ(box->text(), "1");

  box->setFocus();
  key(vk::Down);
  key(vk::Down);
  key(vk::Up);
  EXPECT_FLOAT_EQ(box->value(), 0.9f);
  box->setText("-");  // no number: the value's text comes back
  key(vk::Return, 13);
  EXPECT_EQ(box->text(), "0.9");
  EXPECT_EQ(seen.size(), 5u);
}
