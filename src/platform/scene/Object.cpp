/*
 * Keeps two links per object: the parent, whose ordered child list it sits in, and the owner,
 * whose owned list records it for freeing. A shared alive cell, cleared first in the destructor,
 * is what Ref handles read to detect a freed object. Destroying or freeing a container parks
 * pinned children with their living owner instead of deleting them, and list changes reach the
 * subclass hook, the object's own watcher and the parent's watcher.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/scene/PropertyNames.h"

namespace platform {

// An object created with an owner is pinned and recorded in the owner's owned list.
Object::Object(Object* owner)
    : owner_(owner), pinned_(owner != nullptr), alive_(std::make_shared<Object*>(this)) {
  if (owner_ != nullptr) owner_->owned_.push_back(this);
}

Object::~Object() {
  // Set first so that children detaching from this object skip its hooks, and so that children
  // owned by it are freed rather than parked.
  destroying_ = true;
  *alive_ = nullptr;
  detachFromParent();
  // Children go first (last to first); a pinned one whose owner lives on is handed back to it.
  while (!children_.empty()) {
    Object* child = children_.back();
    if (child->survivesContainer()) child->parkWithOwner();
    // Parking re-parents the child to its owner, which removes it from this list; it is deleted
    // only if it is still last.
    if (!children_.empty() && children_.back() == child) delete child;
  }
  // Then the components this object owns that live elsewhere in the tree or detached.
  while (!owned_.empty()) {
    Object* component = owned_.back();
    // Popped and unlinked first, so the component's own destructor does not search this list;
    // children of this object already removed themselves when freed.
    owned_.pop_back();
    component->owner_ = nullptr;
    // A component that is this object or one of its ancestors is not deleted here.
    if (!component->isAncestorOf(this)) delete component;
  }
  if (owner_ != nullptr) {
    auto& list = owner_->owned_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void Object::setParent(Object* parent) {
  if (parent == parent_) return;
  detachFromParent();
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  parentChanged();
  // Runs after the child is appended, so the new parent's hooks see it in the list.
  if (parent_ != nullptr) parent_->listChanged();
}

void Object::detachFromParent() {
  if (parent_ == nullptr) return;
  Object* oldParent = parent_;
  auto& list = oldParent->children_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_ = nullptr;
  // A parent being destroyed gets no hook or watcher calls.
  if (!oldParent->destroying_) oldParent->listChanged();
}

void Object::listChanged() {
  childrenChanged();
  if (watcher_ != nullptr) watcher_->childListChanged();
  reportChange();
}

Object* Object::findComponent(std::string_view name) const {
  for (Object* component : owned_) {
    if (sameName(component->name(), name)) return component;
  }
  return nullptr;
}

Object* Object::child(std::size_t index) const {
  if (index >= children_.size()) throw ListIndexError(static_cast<long long>(index));
  return children_[index];
}

std::vector<Ref<Object>> Object::snapshotChildren() const {
  return {children_.begin(), children_.end()};
}

int Object::index() const {
  if (parent_ == nullptr) return -1;
  const auto& list = parent_->children_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::bringToFront() {
  if (parent_ == nullptr) return;
  auto& list = parent_->children_;
  auto it = std::find(list.begin(), list.end(), this);
  // Moves this object to the end, e.g. [a,b,c] with a becomes [b,c,a]; only the watcher hears it,
  // not childrenChanged.
  std::rotate(it, it + 1, list.end());
  if (parent_->watcher_ != nullptr) parent_->watcher_->childListChanged();
}

void Object::sendToBack() {
  if (parent_ == nullptr) return;
  auto& list = parent_->children_;
  auto it = std::find(list.begin(), list.end(), this);
  std::rotate(list.begin(), it, it + 1);
  if (parent_->watcher_ != nullptr) parent_->watcher_->childListChanged();
}

void Object::deleteChildren() {
  for (const Ref<Object>& child : snapshotChildren()) {
    // Destroying one child may free or move others, so each entry is rechecked for being alive and
    // still a child here.
    if (Object* alive = child.get(); alive != nullptr && alive->parent_ == this) alive->destroy();
  }
}

void Object::destroy() {
  if (survivesContainer()) {
    parkWithOwner();
  } else {
    delete this;
  }
}

bool Object::survivesContainer() const {
  return pinned_ && owner_ != nullptr && !owner_->destroying_;
}

void Object::parkWithOwner() {
  Ref<Object> self(this);
  park();  // a finish handler may move or even free it
  // The Ref detects a park() that freed the object; it is re-parented only when not already with
  // its owner.
  if (self && parent_ != owner_ && owner_ != nullptr) setParent(owner_);
}

bool Object::isAncestorOf(const Object* object) const {
  for (const Object* p = object; p != nullptr; p = p->parent_) {
    if (p == this) return true;
  }
  return false;
}

std::optional<float> Object::property(std::string_view path) const {
  if (sameName(path, "TagFloat")) return tagFloat;
  return std::nullopt;
}

bool Object::setProperty(std::string_view path, float value) {
  if (sameName(path, "TagFloat")) {
    tagFloat = value;
    return true;
  }
  return false;
}

void Object::park() {}

}  // namespace platform
