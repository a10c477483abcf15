// The tables behind screen definitions: which design classes exist, which properties and event
// slots each class has, and the handlers an owner (form or frame) offers by name.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Errors.h"
#include "platform/core/Types.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

namespace platform {

// A value of a screen definition (member order kept as written).
using UiValue = nlohmann::ordered_json;

// A screen definition that cannot be loaded or bound; the text names the component, property,
// event, handler or field at fault.
class UiLoadError : public Exception {
 public:
  using Exception::Exception;
};

// A property value of the wrong shape; the loader adds the component and property names.
class UiValueError : public Exception {
 public:
  explicit UiValueError(const std::string& expected) : Exception("expects " + expected) {}
};

// Readable name of a C++ type ("platform::Object*" -> "Object*"), for messages.
std::string readableTypeName(std::type_index type);

// Conversions of definition values; each throws UiValueError naming what it expects.
float uiFloat(const UiValue& value);
int uiInt(const UiValue& value);
std::int64_t uiInt64(const UiValue& value);
bool uiBool(const UiValue& value);
std::string uiString(const UiValue& value);
AlphaColor uiColor(const UiValue& value);  // "#AARRGGBB" or "#RRGGBB"
PointF uiPoint(const UiValue& value);      // [x, y]
Bounds uiBounds(const UiValue& value);     // [left, top, right, bottom]
Bitmap uiPicture(const UiValue& value);    // "res:<name>": an embedded picture

// Reads one of `names` (matched exactly) and gives the enum value of the same ordinal.
template <class E>
E uiEnum(const UiValue& value, const std::vector<std::string_view>& names) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == text) return static_cast<E>(i);
    }
  }
  std::string expected = "one of";
  for (auto name : names) expected += std::string(" ") + std::string(name);
  throw UiValueError(expected);
}

// An event slot of a class: the handler signature it wants and how to bind a handler to it.
struct UiEventSlot {
  std::type_index signature;
  std::function<void(Object&, const std::any&)> bind;  // the any holds std::function<Sig>
};

using UiPropertySetter = std::function<void(Object&, const UiValue&)>;

// Design classes ("TImage" -> Image), their property tables and event slots. Tables are kept
// per C++ type and apply to every subclass, so a form class of the game gets the form's table.
class UiClassRegistry {
 public:
  // The registry, with every scene class of the platform registered on first use.
  static UiClassRegistry& instance();

  // A class that a definition can create with "class": new T(owner).
  template <class T>
  void registerClass(std::string name) {
    addClass(
        std::move(name), typeid(T), [](Object* owner) { return new T(owner); }, false);
  }
  // A frame class that a definition embeds with "frame": its constructor loads its own
  // definition in its own scope.
  template <class T>
  void registerFrameClass(std::string name) {
    addClass(
        std::move(name), typeid(T), [](Object* owner) { return new T(owner); }, true);
  }

  template <class T>
  void property(const std::string& name, std::function<void(T&, const UiValue&)> setter) {
    group(typeid(T), &appliesTo<T>).setters[name] = [setter](Object& object, const UiValue& value) {
      setter(static_cast<T&>(object), value);
    };
  }

  template <class T, class... Args>
  void event(const std::string& name, Event<void(Args...)> T::*slot) {
    using Handler = std::function<void(Args...)>;
    group(typeid(T), &appliesTo<T>)
        .events.insert_or_assign(
            name, UiEventSlot{typeid(void(Args...)), [slot](Object& object, const std::any& fn) {
                                static_cast<T&>(object).*slot = std::any_cast<const Handler&>(fn);
                              }});
  }

  struct ClassInfo {
    std::string name;
    std::type_index type;
    std::function<Object*(Object* owner)> create;
    bool frame = false;
  };
  const ClassInfo* findClass(std::string_view name) const;
  // The design name of an object's class ("TImage"), or its C++ name when not registered.
  std::string className(const Object& object) const;
  std::string className(std::type_index type) const;

  const UiPropertySetter* findProperty(const Object& object, std::string_view name) const;
  const UiEventSlot* findEvent(const Object& object, std::string_view name) const;

 private:
  UiClassRegistry() = default;
  struct Group {
    std::type_index type;
    bool (*applies)(const Object&);
    std::map<std::string, UiPropertySetter, std::less<>> setters;
    std::map<std::string, UiEventSlot, std::less<>> events;
  };
  template <class T>
  static bool appliesTo(const Object& object) {
    if constexpr (std::is_same_v<T, Object>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&object) != nullptr;
    }
  }
  void addClass(std::string name, std::type_index type, std::function<Object*(Object*)> create,
                bool frame);
  Group& group(std::type_index type, bool (*applies)(const Object&));

  std::vector<ClassInfo> classes_;
  std::vector<std::unique_ptr<Group>> groups_;
};

// The handlers one owner offers to its screen definition, by name, with their signatures.
class HandlerRegistry {
 public:
  // Registers a handler; a name registered twice is an error.
  template <class... Args>
  void add(const std::string& name, std::function<void(Args...)> handler) {
    addEntry(name, typeid(void(Args...)), std::any(std::move(handler)));
  }

  struct Entry {
    std::type_index signature;
    std::any function;  // std::function<Sig>
    bool used = false;
  };
  const Entry* find(std::string_view name) const;
  void markUsed(std::string_view name);
  // Registered handlers that no definition bound, in name order.
  std::vector<std::string> unusedHandlers() const;

 private:
  void addEntry(const std::string& name, std::type_index signature, std::any function);
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
