#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

/// A stack of nodes or behaviours that are not in use. It neither makes nor switches them.
template <class T>
class ObjectPooling {
 public:
  ObjectPooling() = default;
  explicit ObjectPooling(std::size_t capacity) { m_objectStack.reserve(capacity); }

  /// The one stored last, or null.
  T* New() {
    T* object = nullptr;
    for (; !object && !m_objectStack.empty(); m_objectStack.pop_back()) object = m_objectStack.back();
    return object;
  }

  /// Ends the object's life and keeps it. Refuses one that it holds already.
  bool Store(T* object) {
    if (!object || Holds(object)) return false;
    NodeOf(object)->EndLife();
    m_objectStack.emplace_back(object);
    return true;
  }

  bool Holds(const T* object) const {
    return std::find(m_objectStack.begin(), m_objectStack.end(), object) != m_objectStack.end();
  }
  int Count() const { return static_cast<int>(m_objectStack.size()); }

  /// Forgets the stored objects.
  void RemovePool() { m_objectStack.clear(); }
  void DestroyStored() {
    while (T* object = New()) NodeOf(object)->Destroy();
  }

 private:
  static Node* NodeOf(Node* node) { return node; }
  static Node* NodeOf(Behaviour* behaviour) { return behaviour->GetNode(); }

  std::vector<Ref<T>> m_objectStack;
};

}  // namespace pyre
