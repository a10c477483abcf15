// Screen definitions that must not load, and field bindings that must not resolve: every
// failure names the thing at fault.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/core/Resources.h"
#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Timer.h"
#include "platform/scene/UiLoader.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The two handlers have different signatures, so binding either one to the other's event gives a
// signature error.
class TfCheck : public Form {
 public:
  explicit TfCheck(Object* owner = nullptr) : Form(owner) {}
  void btnOkClick(Object*) { ++clicks; }
  void FormKeyDown(Object*, std::uint16_t&, char32_t&, ShiftState) {}
  int clicks = 0;
};

// The binder of a TfCheck with its two handlers registered.
struct CheckedForm {
  TfCheck form;
  // Declared after the form, so the form it refers to already exists when the binder is built.
  UiBinder binder{form};
  CheckedForm() {
    binder.handler("btnOkClick", &TfCheck::btnOkClick);
    binder.handler("FormKeyDown", &TfCheck::FormKeyDown);
  }
  // "ui_check" is the name that begins every load error message.
  void load(const std::string& json) { binder.loadDefinition(UiValue::parse(json), "ui_check"); }
};

// The message of the load failure of `json`, or "" when it loads.
std::string loadFailure(const std::string& json) {
  // A fresh form and binder for every call, so each definition loads on its own. Errors other than
  // UiLoadError are not caught here.
  CheckedForm checked;
  try {
    checked.load(json);
  } catch (const UiLoadError& error) {
    return error.what();
  }
  return {};
}

// Wraps one child entry in a TfCheck root, so each case shows only the part at fault.
std::string withChild(const std::string& child) {
  return R"({ "class": "TfCheck", "children": [ )" + child + " ] }";
}

// what names the case, json is the definition, and message is a part that the error must contain.
struct BadDefinition {
  const char* what;
  std::string json;
  const char* message;
};

class LoaderRejects : public ::testing::TestWithParam<BadDefinition> {};

TEST_P(LoaderRejects, NamingTheFault) {
  // A definition that loads gives "", which fails the StartsWith check below.
  const std::string message = loadFailure(GetParam().json);
  EXPECT_THAT(message, StartsWith("ui_check: "));
  EXPECT_THAT(message, HasSubstr(GetParam().message));
}

// The cases cover, in turn: the root class against the form's class; classes, properties, value
// types, enum names, colours and pictures; events, handlers and signatures; duplicate names
// anywhere in the tree in any letter case; and keys that are not known.
INSTANTIATE_TEST_SUITE_P(
    Definitions, LoaderRejects,
    ::testing::Values(
        BadDefinition{"wrong owner", R"({ "class": "TfOther" })", "not one of TfCheck"},
        BadDefinition{"unknown class", withChild(R"({ "class": "TBlob", "name": "blob" })"),
                      R"(unknown class "TBlob" of "blob")"},
        BadDefinition{
            "unknown property",
            withChild(R"({ "class": "TLayout", "name": "lay", "props": { "Colour": 1 } })"),
            R"(unknown property "Colour" of "lay" (TLayout))"},
        BadDefinition{
            "property of another class",
            withChild(R"({ "class": "TLayout", "name": "lay", "props": { "Text": "a" } })"),
            R"(unknown property "Text" of "lay" (TLayout))"},
        BadDefinition{
            "value of the wrong type",
            withChild(R"({ "class": "TLayout", "name": "lay", "props": { "Opacity": "half" } })"),
            R"(property "Opacity" of "lay" (TLayout) expects a number, not "half")"},
        BadDefinition{
            "unknown enum name",
            withChild(R"({ "class": "TLayout", "name": "lay", "props": { "Align": "Middle" } })"),
            R"(property "Align" of "lay" (TLayout) expects one of None Top)"},
        BadDefinition{
            "malformed colour",
            withChild(
                R"({ "class": "TRectangle", "name": "rec", "props": { "Fill.Color": "#12" } })"),
            R"(property "Fill.Color" of "rec" (TRectangle) expects a colour)"},
        BadDefinition{
            "missing picture",
            withChild(
                R"({ "class": "TImage", "name": "img", "props": { "Bitmap": "res:no_such_picture" } })"),
            R"(property "Bitmap" of "img" (TImage): Resource no_such_picture not found)"},
        BadDefinition{
            "unknown event",
            withChild(
                R"({ "class": "TTimer", "name": "tTick", "events": { "OnClick": "btnOkClick" } })"),
            R"(unknown event "OnClick" of "tTick" (TTimer))"},
        BadDefinition{
            "unknown handler",
            withChild(
                R"({ "class": "TButton", "name": "btnOk", "events": { "OnClick": "btnOkClik" } })"),
            R"(handler "btnOkClik" for OnClick of "btnOk" (TButton) is not registered by TfCheck)"},
        BadDefinition{
            "handler with another signature",
            withChild(
                R"({ "class": "TButton", "name": "btnOk", "events": { "OnClick": "FormKeyDown" } })"),
            R"(handler "FormKeyDown" for OnClick of "btnOk" (TButton) is void (Object*, unsigned short&, char32_t&, unsigned int) but OnClick needs void (Object*))"},
        BadDefinition{
            "root handler with another signature",
            R"({ "class": "TfCheck", "events": { "OnKeyDown": "btnOkClick" } })",
            R"(handler "btnOkClick" for OnKeyDown of a TfCheck is void (Object*) but OnKeyDown needs)"},
        BadDefinition{"duplicate name, even deeper in the tree",
                      withChild(R"({ "class": "TLayout", "name": "lay", "children": [
                                     { "class": "TImage", "name": "lay" } ] })"),
                      R"(duplicate name "lay" in TfCheck)"},
        BadDefinition{"duplicate name in another letter case",
                      withChild(R"({ "class": "TLayout", "name": "lay", "children": [
                                     { "class": "TImage", "name": "LAY" } ] })"),
                      R"(duplicate name "LAY" in TfCheck)"},
        BadDefinition{"unknown key",
                      withChild(R"({ "class": "TLayout", "name": "lay", "prop": {} })"),
                      R"(unknown key "prop")"},
        BadDefinition{"name that is not a text", withChild(R"({ "class": "TLayout", "name": 7 })"),
                      "a class, frame or name expects a text"},
        BadDefinition{"component without class", withChild(R"({ "name": "lay" })"),
                      R"(component "lay" has no class)"}),
    [](const ::testing::TestParamInfo<BadDefinition>& info) {
      // Test names may contain only letters, digits and underscores, so every other character
      // becomes "_", as "wrong owner" becomes "wrong_owner". The cast keeps isalnum defined for
      // bytes above 127.
      std::string name;
      for (char c : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(LoaderRejects, ADefinitionThatIsNotJson) {
  TfCheck form;
  UiBinder binder(form);
  // Cut short, or holding a number beyond a double's range.
  for (const char* text :
       {"{ \"class\": ", R"({ "class": "TfCheck", "props": { "Width": 7.7E99999 } })"}) {
    registerResource("ui_broken", text);
    try {
      binder.load("broken");
      ADD_FAILURE() << "loaded a broken definition: " << text;
    } catch (const UiLoadError& error) {
      EXPECT_THAT(error.what(), StartsWith("ui_broken: not valid JSON"));
    }
  }
  // A name with no registered resource throws ResourceNotFound, not UiLoadError.
  EXPECT_THROW(binder.load("never_written"), ResourceNotFound);
  // This test uses no fixture, so it clears its own resource here.
  clearRegisteredResources();
}

// A chain of `depth` layouts, each the only child of the one before.
std::string nestedLayouts(int depth) {
  // The opening loop and the closing loop run the same number of times, so the brackets always
  // match for any depth.
  std::string json = R"({ "class": "TfCheck", "children": [ )";
  for (int i = 0; i < depth; ++i) json += R"({ "class": "TLayout", "children": [ )";
  for (int i = 0; i < depth; ++i) json += "] } ";
  return json + "] }";
}

TEST(LoaderRejects, ADefinitionNestedTooDeepBeforeWalkingIt) {
  // Each layout nests two levels (its object and its list of children); the limit is 100.
  EXPECT_EQ(loadFailure(nestedLayouts(49)), "");
  EXPECT_EQ(loadFailure(nestedLayouts(50)), "ui_check: nested deeper than the limit of 100 levels");
  // Thousands deep, as a damaged or hostile file may be: the same failure, the stack intact.
  EXPECT_EQ(loadFailure(nestedLayouts(20000)),
            "ui_check: nested deeper than the limit of 100 levels");
  // 50,000 nested arrays get the depth message too. The depth is checked before the text is tested
  // as a definition.
  EXPECT_EQ(loadFailure(std::string(50000, '[') + std::string(50000, ']')),
            "ui_check: nested deeper than the limit of 100 levels");
}

// Binds btnOkClick but not FormKeyDown, which the report test counts on.
const char* const kSmallForm = R"({ "class": "TfCheck", "name": "fCheck", "children": [
    { "class": "TLayout", "name": "layZone", "children": [
      { "class": "TRectangle", "name": "btnOk", "events": { "OnClick": "btnOkClick" } } ] } ],
  "components": [ { "class": "TTimer", "name": "tTick", "props": { "Enabled": false } } ] })";

TEST(LoaderFields, BindByNameAndClassOrFailNamingThem) {
  CheckedForm checked;
  checked.load(kSmallForm);

  Layout* layZone = nullptr;
  Timer* tTick = nullptr;
  // A field binds by name and by class. Both lookups here match, and objects in nested layouts and
  // in components are found.
  checked.binder.field(layZone, "layZone");
  checked.binder.field(tTick, "tTick");
  ASSERT_NE(layZone, nullptr);
  EXPECT_EQ(layZone->owner(), &checked.form);
  EXPECT_TRUE(layZone->pinned());
  EXPECT_FALSE(tTick->enabled());

  Image* image = nullptr;
  try {
    checked.binder.field(image, "layZone");
    FAIL() << "bound a layout to an image field";
  } catch (const UiLoadError& error) {
    EXPECT_STREQ(error.what(), R"(Field "layZone" of TfCheck is a TLayout, not a TImage)");
  }
  try {
    checked.binder.field(image, "imgMissing");
    FAIL() << "bound a field to nothing";
  } catch (const UiLoadError& error) {
    EXPECT_STREQ(error.what(), R"(Field "imgMissing" of TfCheck: no component of that name)");
  }
  // A lookup that fails leaves the field as it was.
  EXPECT_EQ(image, nullptr);
}

TEST(LoaderReport, ListsRegisteredHandlersThatNoDefinitionBinds) {
  CheckedForm checked;
  checked.load(kSmallForm);
  const UiValidationReport report = checked.binder.report();
  EXPECT_FALSE(report.ok());
  // FormKeyDown is registered but bound by no definition.
  EXPECT_THAT(report.unusedHandlers, ::testing::ElementsAre("FormKeyDown"));
  EXPECT_EQ(report.text(), "Handlers never bound: FormKeyDown");

  // The binder remembers btnOkClick as bound from the first load, so binding FormKeyDown in the
  // second load leaves no handler unused.
  checked.load(R"({ "class": "TfCheck", "events": { "OnKeyDown": "FormKeyDown" } })");
  EXPECT_TRUE(checked.binder.report().ok());
}

TEST(LoaderHandlers, ANameRegisteredTwiceFails) {
  TfCheck form;
  UiBinder binder(form);
  binder.handler("btnOkClick", &TfCheck::btnOkClick);
  // A second registration under the same name throws, even when it is the same method.
  EXPECT_THROW(binder.handler("btnOkClick", &TfCheck::btnOkClick), UiLoadError);
}

}  // namespace
}  // namespace platform
