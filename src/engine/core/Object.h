#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace pyre {

class Object;

namespace detail {

/// What handles share with their object. It outlives the object for as long as a handle is held.
struct Anchor {
  int holders = 1;
  bool alive = true;
  std::uint32_t life = 0;
};

inline Anchor* Hold(Anchor* anchor) {
  if (anchor) ++anchor->holders;
  return anchor;
}

void Release(Anchor* anchor);
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

}  // namespace detail

/// Anything that a `Ref` can point to and that can own a listener or a timer.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsDestroyed() const { return !anchor->alive; }

  /// How the log names this object.
  virtual std::string Describe() const;

 protected:
  void MarkDestroyed() { anchor->alive = false; }
  void BeginNextLife() { ++anchor->life; }

 private:
  template <class T>
  friend class Ref;
  friend class Life;

  detail::Anchor* anchor = new detail::Anchor;
};

/// A checked handle: it reads as null once its object is destroyed, and following it then throws.
/// `T` is an `Object`, or an interface that an `Object` implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : pointer(object), anchor(object ? detail::Hold(AnchorOf(object)) : nullptr) {}
  Ref(const Ref& other) : pointer(other.pointer), anchor(detail::Hold(other.anchor)) {}
  Ref(Ref&& other) noexcept : pointer(other.pointer), anchor(std::exchange(other.anchor, nullptr)) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}
  ~Ref() {
    if (anchor) detail::Release(anchor);
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(pointer, other.pointer);
    std::swap(anchor, other.anchor);
    return *this;
  }

  T* Get() const { return anchor && anchor->alive ? pointer : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!anchor || !anchor->alive) detail::ThrowDeadRef(typeid(T*));
    return pointer;
  }

  /// The object as a derived class or another interface, or null.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  static detail::Anchor* AnchorOf(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(object)->anchor;
    } else {
      return dynamic_cast<const Object&>(*object).anchor;
    }
  }

  T* pointer = nullptr;
  detail::Anchor* anchor = nullptr;
};

/// How long a timer, tween or listener may go on: for ever (the default), as long as an object exists (pass the
/// object), or for one life of a pooled node (pass its `ThisLife()`).
class Life {
 public:
  Life() = default;
  Life(const Object* object) : owner(object), bound(object != nullptr) {}
  template <class T>
  Life(const Ref<T>& object) : owner(object.Get()), bound(true) {}

  static Life Current(const Object& object) {
    Life life(&object);
    life.number = object.anchor->life;
    life.single = true;
    return life;
  }

  bool IsOver() const { return bound && (!owner || (single && owner->anchor->life != number)); }
  const Object* Owner() const { return owner; }

 private:
  Ref<const Object> owner;
  std::uint32_t number = 0;
  bool bound = false;
  bool single = false;
};

/// A class's name as it is written in the code.
std::string TypeName(const std::type_info& type);

}  // namespace pyre
