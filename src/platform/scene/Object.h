// The object tree: every control, animation and effect is an Object with one ordered list of
// mixed children. A parent owns its children and frees them with itself.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Object;
class Control;
class Image;
class Animation;

// A weak handle to an object that may be freed while the handle is kept (the struck enemy, the
// barrel thrower). get() gives nullptr once the object is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object);  // NOLINT: implicit, like a pointer
  T* get() const;
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { alive_.reset(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  std::shared_ptr<Object*> alive_;
  T* typed_ = nullptr;
};

// Hears the changes of an object's direct children that an index of them by place must see, so
// that the index never has to walk them all to stay right. Calls come as each change is made; a
// watcher only notes them, and reads the children when it needs them.
class ChildWatcher {
 public:
  // `child` moved or was resized, its own list of children changed, or an animation of its
  // started or stopped running.
  virtual void childChanged(Object& child) = 0;
  // A child was added, removed or moved in the list.
  virtual void childListChanged() = 0;

 protected:
  ~ChildWatcher() = default;
};

class Object {
 public:
  // `owner` is the form or frame of a screen definition; objects made by a definition are
  // pinned: a level's release pass parks them instead of freeing them.
  explicit Object(Object* owner = nullptr);
  virtual ~Object();  // frees the children, leaves the parent's list
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Object* owner() const { return owner_; }
  bool pinned() const { return pinned_; }
  void setPinned(bool pinned) { pinned_ = pinned; }
  // The component of that name among those this object owns (names are unique per owner and
  // compared without regard to ASCII case), or nullptr.
  Object* findComponent(std::string_view name) const;

  // Re-parenting appends the object at the end of the new parent's list and keeps its local
  // position. nullptr detaches it: the caller then owns it.
  Object* parent() const { return parent_; }
  void setParent(Object* parent);

  std::size_t childCount() const { return children_.size(); }
  Object* child(std::size_t index) const;  // throws ListIndexError
  const std::vector<Object*>& children() const { return children_; }
  // Handles to the current children, for loops that may free or move them.
  std::vector<Ref<Object>> snapshotChildren() const;
  int index() const;  // position in the parent's list, -1 without parent
  void bringToFront();
  void sendToBack();

  // The one watcher of this object's children, or nullptr. A watcher sets nullptr here before it
  // goes.
  ChildWatcher* childWatcher() const { return watcher_; }
  void setChildWatcher(ChildWatcher* watcher) { watcher_ = watcher; }
  // A number the watcher of this object's parent keeps on it (where it files it), so that a
  // report needs no search.
  std::uint32_t watchSlot() const { return watchSlot_; }
  void setWatchSlot(std::uint32_t slot) { watchSlot_ = slot; }
  // Tells the watcher of this object's parent, if any, that this object changed.
  void reportChange() {
    if (parent_ != nullptr && parent_->watcher_ != nullptr) parent_->watcher_->childChanged(*this);
  }

  // Frees every child (pinned children are parked with their owner instead).
  void deleteChildren();
  // Frees this object, or parks it when pinned: an animation is stopped, an effect disabled,
  // a control hidden, and it goes back to its owner.
  void destroy();

  // Game data carried by scene objects.
  std::int64_t tag = 0;
  float tagFloat = 0;
  std::string tagString;

  // The object as a T, or nullptr. The kinds that the loops over every object of a scene test
  // in every frame and tick are told by a virtual call, not a type test.
  template <class T>
  T* as() {
    if constexpr (std::is_same_v<T, Control>) {
      return isControl() ? static_cast<T*>(this) : nullptr;
    } else if constexpr (std::is_same_v<T, Image>) {
      return isImage() ? static_cast<T*>(this) : nullptr;
    } else if constexpr (std::is_same_v<T, Animation>) {
      return isAnimation() ? static_cast<T*>(this) : nullptr;
    } else {
      return dynamic_cast<T*>(this);
    }
  }
  template <class T>
  const T* as() const {
    return const_cast<Object*>(this)->as<T>();
  }

  // Named float properties for animations. `path` is matched without regard to ASCII case
  // ("Position.X", "opacity", "RotationAngle", "Width", "Scale.X", "BlockCount"...).
  // Unknown names: property() gives nullopt and setProperty() returns false (changes nothing).
  virtual std::optional<float> property(std::string_view path) const;
  virtual bool setProperty(std::string_view path, float value);

  // Called when a pinned object is parked by destroy() or deleteChildren().
  virtual void park();

  // Kind tests without a type test, for loops over every object of a scene in every frame.
  virtual bool isControl() const { return false; }
  virtual bool isEffect() const { return false; }
  virtual bool isImage() const { return false; }
  virtual bool isAnimation() const { return false; }

 protected:
  // Hooks for subclasses: a child was added or removed (re-alignment, caches).
  virtual void childrenChanged() {}
  virtual void parentChanged() {}

 private:
  template <class T>
  friend class Ref;
  void detachFromParent();
  // The list of children changed: the subclass hook, the watcher, the watcher of the parent.
  void listChanged();
  // Parks a pinned object and hands it back to its owner.
  void parkWithOwner();
  // A pinned object survives the freeing of its container while its owner lives on.
  bool survivesContainer() const;
  bool isAncestorOf(const Object* object) const;

  std::string name_;
  Object* owner_ = nullptr;
  Object* parent_ = nullptr;
  bool pinned_ = false;
  std::vector<Object*> children_;
  ChildWatcher* watcher_ = nullptr;
  std::uint32_t watchSlot_ = 0;
  std::shared_ptr<Object*> alive_;
  std::vector<Object*> owned_;  // objects whose owner this is, freed with it
  bool destroying_ = false;
};

template <class T>
Ref<T>::Ref(T* object) : typed_(object) {
  if (object != nullptr) alive_ = static_cast<Object*>(object)->alive_;
}

template <class T>
T* Ref<T>::get() const {
  return (alive_ && *alive_ != nullptr) ? typed_ : nullptr;
}

// Creates an object of type T and appends it to `parent`'s children.
template <class T, class... Args>
T* make(Object* parent, Args&&... args) {
  auto* object = new T(std::forward<Args>(args)...);
  object->setParent(parent);
  return object;
}

}  // namespace platform
