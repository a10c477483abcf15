// Screen definitions: JSON component trees embedded as resources named "ui_<name>".
//
// A definition describes one form or frame (its owner):
//   { "class": "TfMain", "name": "fMain", "props": {...}, "events": {...},
//     "children": [ nodes in stacking order ], "components": [ non-visual nodes ] }
// A node is { "class": "TImage", "name": "joueur", "props": {...}, "events": {...},
//             "children": [...] }
// or an embedded frame { "frame": "TGameMenu", "name": "frmGameMenu", "props": {...},
//                        "override": { "btnPlay": { "props": {...}, "events": {...} } } }.
// Every object the definition creates is pinned and owned by the owner; names are unique in the
// owner's scope. Events name handlers that the owner registered (UiBinder::handler); a frame
// binds to its own handlers, and an "override" block binds the frame's components to the outer
// owner's handlers. Non-visual components follow the visual children in the owner's list.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/UiRegistry.h"

namespace platform {

class Animation;

// The object named `name` in `scopeOwner`'s scope (created by its definition), or nullptr.
Object* findInScope(Object& scopeOwner, std::string_view name);

// Animations switched on by a definition start when the outermost load in progress ends, so
// that they bind to their final parents and run with their handlers set.
void startWhenLoaded(Animation& animation);

// What a check of an owner's bindings found; empty when every registered handler was bound.
struct UiValidationReport {
  std::vector<std::string> unusedHandlers;
  bool ok() const { return unusedHandlers.empty(); }
  std::string text() const;
};

// Loads definitions into an owner: the class factory, property tables and event binding steps.
class UiLoader {
 public:
  UiLoader(Object& owner, HandlerRegistry& handlers, std::string source);
  // Applies a whole definition to the owner. Throws UiLoadError naming what is wrong.
  void load(const UiValue& definition);

 private:
  void applyRoot(const UiValue& definition);
  Object* createNode(const UiValue& node, Object* parent);
  Object* createComponent(const UiValue& node, Object* parent);
  Object* createFrame(const UiValue& node, Object* parent);
  void checkUniqueName(const std::string& name);
  void adopt(Object& object, const std::string& name, Object* parent);
  void applyProps(Object& object, const UiValue& node);
  void applyProp(Object& object, const std::string& property, const UiValue& value);
  void bindEvents(Object& object, const UiValue& node);
  void bindEvent(Object& object, const std::string& event, const UiValue& handlerName);
  void createChildren(const UiValue& node, Object* parent);
  void applyOverrides(Object& frame, const UiValue& overrides);
  void checkKeys(const UiValue& node, std::initializer_list<std::string_view> allowed);
  std::string describe(const Object& object) const;
  [[noreturn]] void fail(const std::string& message) const;

  Object& owner_;
  HandlerRegistry& handlers_;
  std::string source_;
  UiClassRegistry& classes_;
};

// The owner's side of a screen definition: registers its handlers, loads its definition, binds
// its fields. Used in the constructor of a form or frame class:
//   UiBinder b(*this);
//   b.handler("FormKeyDown", &TfMain::FormKeyDown);
//   b.load("fmain");                       // the resource "ui_fmain"
//   b.field(layZoneJeu, "layZoneJeu");
class UiBinder {
 public:
  explicit UiBinder(Object& owner) : owner_(owner) {}

  // Registers a method of the owner under `name`; its signature comes from the member pointer.
  template <class C, class... Args>
  void handler(const std::string& name, void (C::*method)(Args...)) {
    static_assert(std::is_base_of_v<Object, C>, "handlers are methods of the owner");
    C* self = dynamic_cast<C*>(&owner_);
    if (self == nullptr) throw UiLoadError("Handler " + name + " is not a method of the owner");
    handlers_.add(name, std::function<void(Args...)>([self, method](Args... args) {
                    (self->*method)(std::forward<Args>(args)...);
                  }));
  }

  // Loads the definition held by the resource "ui_<screenName>".
  void load(const std::string& screenName);
  // Loads a definition given as a value; `source` names it in messages.
  void loadDefinition(const UiValue& definition, const std::string& source);

  // Binds a field to the component of that name in the owner's scope; throws when there is none
  // or when it is not a T.
  template <class T>
  void field(T*& slot, std::string_view name) const {
    Object& object = componentNamed(name);
    T* typed = dynamic_cast<T*>(&object);
    if (typed == nullptr) wrongClass(object, name, typeid(T));
    slot = typed;
  }

  UiValidationReport report() const;
  HandlerRegistry& handlers() { return handlers_; }

 private:
  Object& componentNamed(std::string_view name) const;
  [[noreturn]] void wrongClass(const Object& object, std::string_view name,
                               std::type_index wanted) const;

  Object& owner_;
  HandlerRegistry handlers_;
};

}  // namespace platform
