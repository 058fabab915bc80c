#pragma once

#include "foundation/managers/Singleton.h"

namespace pyre {

/// A part of the shot engine that exists once per scene: the one that the scene holds, else one made on first use.
template <class T>
class SkornSingletonMonoBehavior : public Singleton<T> {
 public:
  static T& Instance() {
    if (T* existing = Singleton<T>::Instance()) return *existing;
    return *Node::Create(TypeName(typeid(T)))->Add<T>();
  }
};

}  // namespace pyre
