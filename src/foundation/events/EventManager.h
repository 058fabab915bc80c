#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Signal.h"

namespace pyre {

/// The base of every message on the bus.
struct GameEvent {};

/// Typed publish and subscribe. A message reaches the listeners of exactly its class, in the order they subscribed.
class EventManager {
 public:
  static EventManager& Instance() { return Service<EventManager>(); }

  /// Subscribing a method twice keeps one subscription. It ends with its object at the latest.
  template <class Owner, class Class, std::derived_from<GameEvent> T>
  void AddListener(Owner* owner, void (Class::*listener)(const T&)) {
    ListenersOf<T>().Add(owner, listener);
  }

  template <std::derived_from<GameEvent> T>
  void AddListener(Life life, std::function<void(const T&)> listener) {
    ListenersOf<T>().Add(std::move(life), std::move(listener));
  }

  template <class Class, std::derived_from<GameEvent> T>
  void RemoveListener(const Object* owner, void (Class::*listener)(const T&)) {
    ListenersOf<T>().Remove(owner, listener);
  }

  /// What a listener throws ends the delivery and reaches the caller.
  template <std::derived_from<GameEvent> T>
  void Raise(const T& event) {
    ListenersOf<T>().CallUnguarded(event);
  }

  int DelegateLookupCount() const {
    int count = 0;
    for (const auto& [type, chain] : delegates) count += chain->Count();
    return count;
  }

 private:
  struct Chain {
    virtual ~Chain() = default;
    virtual int Count() const = 0;
  };

  template <class T>
  struct ChainOf final : Chain {
    int Count() const override { return listeners.Count(); }

    Signal<const T&> listeners;
  };

  template <class T>
  Signal<const T&>& ListenersOf() {
    auto& chain = delegates[typeid(T)];
    if (!chain) chain = std::make_unique<ChainOf<T>>();
    return static_cast<ChainOf<T>&>(*chain).listeners;
  }

  std::unordered_map<std::type_index, std::unique_ptr<Chain>> delegates;
};

}  // namespace pyre
