/*
 * Builds an owner's component tree from a parsed screen definition and binds the events in it to
 * handlers the owner registered. UiBinder::load reads the resource, parses it and passes it to a
 * fresh UiLoader. The loader's load walks the root, then the children, then the components and any
 * embedded frames; it creates each object through UiClassRegistry, then sets its properties and
 * binds its events. A process-wide LoadSession counts nested loads, because a frame's constructor
 * loads its own definition partway through the walk. The session also holds animations back until
 * the outermost load ends, and drops those a failed load queued. Every error becomes a UiLoadError
 * that starts with the definition's source name.
 */
#include "platform/scene/UiLoader.h"

#include <utility>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/scene/Animation.h"
#include "platform/scene/PropertyNames.h"

namespace platform {

namespace {

// Loads nest (a frame's constructor loads its own definition inside the outer load); the
// animations a definition switches on wait for the outermost load to end.
struct LoadSession {
  // Number of load calls in progress: 0 outside any load, and 2 while a frame embedded in a form
  // loads its own definition.
  int depth = 0;
  // Animations queued by startWhenLoaded during the current outermost load, in the order their
  // Enabled property was applied.
  std::vector<Ref<Animation>> toStart;
};

// One session for the whole process, created on first use, so loads for different owners nest
// through the same counter and queue.
LoadSession& loadSession() {
  static LoadSession session;
  return session;
}

void startPendingAnimations() {
  // The list is moved out and the member cleared before any animation is enabled, so nothing
  // setEnabled does can change the vector being walked. The clear makes the moved-from member
  // certainly empty.
  auto pending = std::move(loadSession().toStart);
  loadSession().toStart.clear();
  for (auto& animation : pending) {
    if (animation) animation->setEnabled(true);
  }
}

// The class name without namespaces ("game::TfMain" -> "TfMain").
std::string plainClassName(const Object& object) {
  // A registered class gives its registered name; any other class gives its demangled C++ name
  // after the last "::".
  return UiClassRegistry::instance().className(object);
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The deepest nesting of objects and lists a definition may have: far beyond any screen, and
// shallow enough that the loader's recursion over it never exhausts the stack.
constexpr int kMaxNesting = 100;

// Whether `definition` nests deeper than kMaxNesting; walked without recursion.
bool nestsTooDeep(const UiValue& definition) {
  // An explicit stack of (value, depth) pairs replaces recursion, so the check itself copes with
  // any depth. The root counts as level 1.
  std::vector<std::pair<const UiValue*, int>> pending{{&definition, 1}};
  while (!pending.empty()) {
    const auto [value, depth] = pending.back();
    pending.pop_back();
    // Only objects and lists count as levels: a text or number at level 101 passes, an object or
    // list there fails. Each nested component adds two levels (its object and its "children"
    // list), so the limit allows about 50 levels of components.
    if (!value->is_structured()) continue;
    if (depth > kMaxNesting) return true;
    for (const UiValue& inner : *value) pending.emplace_back(&inner, depth + 1);
  }
  return false;
}

}  // namespace

void startWhenLoaded(Animation& animation) {
  // Outside any load (depth 0) the animation starts at once. Inside a load it is queued, and the
  // load call that brings the depth back to 0 starts it.
  if (loadSession().depth == 0) {
    animation.setEnabled(true);
    return;
  }
  loadSession().toStart.emplace_back(&animation);
}

namespace {

// Searches node's whole subtree depth-first, in child order. It descends into every child,
// including objects owned by another owner such as an embedded frame's components, but returns
// only an object whose owner is scopeOwner. A name used by both a form and a frame inside it
// therefore resolves to the form's object when searched from the form.
Object* findOwnedBy(const Object& node, const Object& scopeOwner, std::string_view name) {
  for (Object* child : node.children()) {
    if (child->owner() == &scopeOwner && sameName(child->name(), name)) return child;
    if (Object* found = findOwnedBy(*child, scopeOwner, name)) return found;
  }
  return nullptr;
}

}  // namespace

Object* findInScope(Object& scopeOwner, std::string_view name) {
  return findOwnedBy(scopeOwner, scopeOwner, name);
}

std::string UiValidationReport::text() const {
  // An empty report gives empty text. Unused handlers "A" and "B" give "Handlers never bound: A
  // B".
  if (ok()) return {};
  std::string text = "Handlers never bound:";
  for (const auto& name : unusedHandlers) text += " " + name;
  return text;
}

// ---------------------------------------------------------------------------------------------
// Loader

UiLoader::UiLoader(Object& owner, HandlerRegistry& handlers, std::string source)
    : owner_(owner),
      handlers_(handlers),
      source_(std::move(source)),
      classes_(UiClassRegistry::instance()) {}

void UiLoader::load(const UiValue& definition) {
  // Checked before the session is touched, so a definition that is too deep fails without changing
  // the depth or the queue.
  if (nestsTooDeep(definition)) {
    fail("nested deeper than the limit of " + std::to_string(kMaxNesting) + " levels");
  }
  LoadSession& session = loadSession();
  // Queue length on entry. On failure, everything this load and the loads nested in it queued is
  // cut off, and what an enclosing load had queued is kept.
  const std::size_t pendingBefore = session.toStart.size();
  ++session.depth;
  try {
    try {
      applyRoot(definition);
    } catch (const UiValueError& error) {  // a class, frame or name that is not a text
      fail(std::string("a class, frame or name ") + error.what());
    }
  } catch (...) {
    --session.depth;
    session.toStart.resize(pendingBefore);
    throw;
  }
  // Only the outermost load, whose decrement reaches 0, starts the queued animations, and it does
  // so after every nested frame definition has been applied.
  if (--session.depth == 0) startPendingAnimations();
}

// The root describes the owner itself: its properties, events, children and components.
void UiLoader::applyRoot(const UiValue& definition) {
  checkKeys(definition, {"class", "name", "props", "events", "children", "components"});
  const std::string ownerClass = plainClassName(owner_);
  // A missing "class", or one that is not a text, also differs from the owner's class name and
  // fails here; {"class": "TfOther"} loaded into a TfMain fails too.
  if (!definition.contains("class") || definition["class"] != ownerClass) {
    fail("the definition is not one of " + ownerClass);
  }
  if (definition.contains("name")) owner_.setName(uiString(definition["name"]));
  applyProps(owner_, definition);
  bindEvents(owner_, definition);
  createChildren(definition, &owner_);
  // Components are created after the children, so non-visual components are appended to the owner
  // after all its visual children.
  if (!definition.contains("components")) return;
  if (!definition["components"].is_array()) fail("\"components\" must be a list");
  for (const auto& component : definition["components"]) createNode(component, &owner_);
}

void UiLoader::createChildren(const UiValue& node, Object* parent) {
  if (!node.contains("children")) return;
  if (!node["children"].is_array())
    fail("\"children\" of " + describe(*parent) + " must be a list");
  for (const auto& child : node["children"]) createNode(child, parent);
}

Object* UiLoader::createNode(const UiValue& node, Object* parent) {
  // Only an object with a "frame" key is a frame. Anything else, including a value that is not an
  // object, goes to createComponent, whose checkKeys reports it.
  if (node.is_object() && node.contains("frame")) return createFrame(node, parent);
  Object* object = createComponent(node, parent);
  // Children are created after the component's own properties and events have been applied.
  createChildren(node, object);
  return object;
}

// Steps for one component: class, name in the owner's scope, pinned, appended to its parent,
// then its properties and events.
Object* UiLoader::createComponent(const UiValue& node, Object* parent) {
  checkKeys(node, {"class", "name", "props", "events", "children"});
  // The name is read first so that the later errors can quote it; an unnamed component is quoted
  // as "".
  const std::string name = node.contains("name") ? uiString(node["name"]) : std::string();
  if (!node.contains("class")) fail("component " + inQuotes(name) + " has no class");
  const std::string className = uiString(node["class"]);
  const auto* info = classes_.findClass(className);
  if (info == nullptr) fail("unknown class " + inQuotes(className) + " of " + inQuotes(name));
  if (info->frame)
    fail(inQuotes(className) + " is a frame class: embed " + inQuotes(name) + " with \"frame\"");
  // Checked before the factory runs, so a duplicate name creates nothing.
  checkUniqueName(name);
  // The factory always receives the loader's owner, not the parent, however deep the node is
  // nested.
  Object* object = info->create(&owner_);
  adopt(*object, name, parent);
  // Properties and events are applied only after the object has its name and parent.
  applyProps(*object, node);
  bindEvents(*object, node);
  return object;
}

// A frame loads its own definition in its own scope when constructed; its node then sets the
// frame's properties and events, and overrides its components, in this (the outer) scope.
Object* UiLoader::createFrame(const UiValue& node, Object* parent) {
  checkKeys(node, {"frame", "name", "props", "events", "override"});
  const std::string name = node.contains("name") ? uiString(node["name"]) : std::string();
  // createNode only sends nodes with a "frame" key here, so the key exists. A value that is not a
  // text throws UiValueError, which load converts.
  const std::string className = uiString(node["frame"]);
  const auto* info = classes_.findClass(className);
  if (info == nullptr) fail("unknown frame class " + inQuotes(className) + " of " + inQuotes(name));
  if (!info->frame) fail(inQuotes(className) + " of " + inQuotes(name) + " is not a frame class");
  checkUniqueName(name);
  // Constructing the frame runs its own definition as a nested load, so its components already
  // exist when the outer node's props, events and overrides below are applied over them.
  Object* frame = info->create(&owner_);
  adopt(*frame, name, parent);
  applyProps(*frame, node);
  bindEvents(*frame, node);
  if (node.contains("override")) applyOverrides(*frame, node["override"]);
  return frame;
}

// Names are unique in the owner's scope (an embedded frame has a scope of its own).
void UiLoader::checkUniqueName(const std::string& name) {
  // Unnamed objects are never checked. The search covers only objects owned by this owner, so a
  // name inside an embedded frame does not clash with one outside it.
  if (!name.empty() && findInScope(owner_, name) != nullptr) {
    fail("duplicate name " + inQuotes(name) + " in " + plainClassName(owner_));
  }
}

void UiLoader::adopt(Object& object, const std::string& name, Object* parent) {
  object.setName(name);
  object.setPinned(true);
  object.setParent(parent);
}

void UiLoader::applyOverrides(Object& frame, const UiValue& overrides) {
  if (!overrides.is_object()) fail("\"override\" of " + describe(frame) + " must be an object");
  for (const auto& [name, block] : overrides.items()) {
    // The target is looked up in the frame's scope, while handlers come from this loader's
    // registry; an override therefore binds the frame's components to the outer owner's handlers.
    Object* target = findInScope(frame, name);
    if (target == nullptr)
      fail("override: no component " + inQuotes(name) + " in " + describe(frame));
    // An override block may carry only props and events, so it cannot add children.
    checkKeys(block, {"props", "events"});
    applyProps(*target, block);
    bindEvents(*target, block);
  }
}

// Properties apply in the order written; "Enabled" comes last so that a timer or animation is
// fully set up before it is switched on.
void UiLoader::applyProps(Object& object, const UiValue& node) {
  if (!node.contains("props")) return;
  const UiValue& props = node["props"];
  if (!props.is_object()) fail("\"props\" of " + describe(object) + " must be an object");
  for (const auto& [property, value] : props.items()) {
    // {"Enabled": true, "Interval": 50} sets Interval first and Enabled second, whichever key
    // comes first.
    if (property != "Enabled") applyProp(object, property, value);
  }
  if (props.contains("Enabled")) applyProp(object, "Enabled", props["Enabled"]);
}

void UiLoader::applyProp(Object& object, const std::string& property, const UiValue& value) {
  const UiPropertySetter* setter = classes_.findProperty(object, property);
  if (setter == nullptr) fail("unknown property " + inQuotes(property) + " of " + describe(object));
  try {
    (*setter)(object, value);
  } catch (const UiValueError& error) {
    // A setter's UiValueError carries what was expected. After fail adds the source, this gives
    // for example: ui_fmain: property "Width" of "panel" (TLayout) a number, not "wide".
    fail("property " + inQuotes(property) + " of " + describe(object) + " " + error.what() +
         ", not " + value.dump());
  } catch (const Exception& error) {
    fail("property " + inQuotes(property) + " of " + describe(object) + ": " + error.what());
  }
}

void UiLoader::bindEvents(Object& object, const UiValue& node) {
  if (!node.contains("events")) return;
  const UiValue& events = node["events"];
  if (!events.is_object()) fail("\"events\" of " + describe(object) + " must be an object");
  for (const auto& [event, handlerName] : events.items()) bindEvent(object, event, handlerName);
}

// Binds a handler of the owner by name; its signature must be the event slot's.
void UiLoader::bindEvent(Object& object, const std::string& event, const UiValue& handlerName) {
  const UiEventSlot* slot = classes_.findEvent(object, event);
  if (slot == nullptr) fail("unknown event " + inQuotes(event) + " of " + describe(object));
  // Checked after the event name, so an unknown event is reported before a bad handler value.
  if (!handlerName.is_string()) fail(event + " of " + describe(object) + " must name a handler");
  const std::string& name = handlerName.get_ref<const std::string&>();
  const std::string where =
      "handler " + inQuotes(name) + " for " + event + " of " + describe(object);
  const HandlerRegistry::Entry* entry = handlers_.find(name);
  if (entry == nullptr) fail(where + " is not registered by " + plainClassName(owner_));
  // Signatures are compared as type_index values, so only an exact type match passes; a handler
  // registered for void(Object*) cannot bind a slot with any other signature.
  if (entry->signature != slot->signature) {
    fail(where + " is " + readableTypeName(entry->signature) + " but " + event + " needs " +
         readableTypeName(slot->signature));
  }
  slot->bind(object, entry->function);
  // Marking the handler as used feeds UiBinder::report, which lists handlers that no load with
  // this registry bound.
  handlers_.markUsed(name);
}

void UiLoader::checkKeys(const UiValue& node, std::initializer_list<std::string_view> allowed) {
  // Also used for the root and for override blocks, whose message still says "component".
  if (!node.is_object()) fail("a component must be an object, not " + node.dump());
  for (const auto& [key, value] : node.items()) {
    bool known = false;
    for (auto name : allowed) known = known || key == name;
    // The dump of the offending node is cut to 80 characters to keep the message short.
    if (!known) fail("unknown key " + inQuotes(key) + " in " + node.dump().substr(0, 80));
  }
}

std::string UiLoader::describe(const Object& object) const {
  const std::string className = classes_.className(object);
  // Gives "a TLabel" for an unnamed object and "\"lblScore\" (TLabel)" for a named one.
  if (object.name().empty()) return "a " + className;
  return inQuotes(object.name()) + " (" + className + ")";
}

void UiLoader::fail(const std::string& message) const {
  // Every loader error starts with the source, for example "ui_fmain: duplicate name ...".
  throw UiLoadError(source_ + ": " + message);
}

// ---------------------------------------------------------------------------------------------
// Binder

void UiBinder::load(const std::string& screenName) {
  // screenName "fmain" reads the resource "ui_fmain", and that resource name also names the
  // definition in every later message.
  const std::string resource = "ui_" + screenName;
  const std::string text = readResourceText(resource);
  UiValue definition;
  try {
    definition = UiValue::parse(text);
  } catch (const UiValue::exception& error) {  // a syntax error, a number beyond a double
    throw UiLoadError(resource + ": not valid JSON (" + error.what() + ")");
  }
  loadDefinition(definition, resource);
}

void UiBinder::loadDefinition(const UiValue& definition, const std::string& source) {
  // A new loader for each call, sharing the binder's handler registry, so handlers bound by any
  // load count toward report().
  UiLoader(owner_, handlers_, source).load(definition);
}

Object& UiBinder::componentNamed(std::string_view name) const {
  // Finds only objects owned by this owner, not the components inside embedded frames.
  Object* object = findInScope(owner_, name);
  if (object == nullptr) {
    throw UiLoadError("Field " + inQuotes(name) + " of " + plainClassName(owner_) +
                      ": no component of that name");
  }
  return *object;
}

void UiBinder::wrongClass(const Object& object, std::string_view name,
                          std::type_index wanted) const {
  const auto& classes = UiClassRegistry::instance();
  throw UiLoadError("Field " + inQuotes(name) + " of " + plainClassName(owner_) + " is a " +
                    classes.className(object) + ", not a " + classes.className(wanted));
}

UiValidationReport UiBinder::report() const {
  // Lists registered handlers whose used flag is still false after every load so far.
  return {handlers_.unusedHandlers()};
}

}  // namespace platform
