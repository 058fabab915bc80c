#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// Where a missing single instance comes from. A class declares it as `static constexpr SingletonAttribute kSingleton`;
/// one without is only ever found in the scene.
struct SingletonAttribute {
  const char* Name = "";
  /// The instance survives scene changes.
  bool IsDontDestroy = false;
};

namespace detail {

/// A new object from the attribute's template; null when there is none, or while the scene is torn down.
Node* CreateSingleton(const SingletonAttribute& attribute);

}  // namespace detail

/// A behaviour that exists once. A second copy destroys itself as it is created.
template <class T, class Base = Behaviour>
class Singleton : public Base {
 public:
  /// The one in the scene, else a new one from its template, else none.
  static Ref<T> Instance() {
    if (Recorded()) return Recorded();
    if (T* found = FindInScene<T>()) {
      Record(found);
    } else if (Node* made = detail::CreateSingleton(Attribute())) {
      Record(made->Get<T>());
    }
    return Recorded();
  }

  /// The instance if there is one already: never searches and never creates.
  static Ref<T> Existing() { return Recorded(); }
  static bool Instantiated() { return Recorded() != nullptr; }

  void OnCreate() final {
    isDestroy = Recorded() && Recorded() != this;
    if (isDestroy) return this->GetNode()->Destroy();
    Record(static_cast<T*>(this));
    Base::OnCreate();
    OnAwake();
  }

 protected:
  /// The create hook of the copy that stays.
  virtual void OnAwake() {}

  bool isDestroy = false;

 private:
  struct Slot {
    Ref<T> instance;
  };

  static Ref<T>& Recorded() { return Service<Slot>().instance; }

  static void Record(T* instance) {
    Recorded() = instance;
    if (instance && Attribute().IsDontDestroy) instance->GetNode()->KeepAcrossScenes();
  }

  static constexpr SingletonAttribute Attribute() {
    if constexpr (requires { T::kSingleton; }) return T::kSingleton;
    return {};
  }
};

/// A plain object that exists once, made on first use.
template <class T>
class SingletonClass {
 public:
  static T& Instance() { return Service<T>(); }
};

}  // namespace pyre
