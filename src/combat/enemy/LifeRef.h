#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// A reference to a pooled object for one of its lives: it reads as null once the object is destroyed or has gone
/// back to its pool, so that a summoner, a passenger's carrier or a bullet's owner never reaches the object's next
/// life. `T` is a behaviour.
template <class T>
class LifeRef {
 public:
  LifeRef() = default;
  LifeRef(T* object) : ref(object), life(object ? object->ThisLife() : Life()) {}

  T* Get() const { return life.IsOver() ? nullptr : ref.Get(); }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (life.IsOver()) return nullptr;
    return ref.operator->();
  }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Ref<T> ref;
  Life life;
};

}  // namespace pyre
