#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace pyre {

/// A list of listeners, called in the order they were added. A listener is dropped when its owner is destroyed.
/// Listeners may change the list while they run; that takes effect from the next call.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  /// Adds a method, unless that method of that object listens already.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner* owner, Method method) {
    const Key key = KeyOf(method);
    if (listeners && std::ranges::any_of(*listeners, [&](const Listener& it) { return it.Is(owner, key); })) return;
    Append({Life(owner), key, [owner, method](Args... args) { (owner->*method)(args...); }});
  }

  /// Adds a callback for as long as `life` lasts.
  void Add(Life life, Callback callback) { Append({std::move(life), Key{}, std::move(callback)}); }

  /// Makes this the only listener.
  template <class Owner, class Listening>
  void Set(Owner&& owner, Listening listening) {
    Clear();
    Add(std::forward<Owner>(owner), std::move(listening));
  }

  template <class Method>
  void Remove(const Object* owner, Method method) {
    Drop([owner, key = KeyOf(method)](const Listener& it) { return it.Is(owner, key); });
  }

  /// Removes every method and callback of that owner.
  void RemoveAll(const Object* owner) {
    Drop([owner](const Listener& it) { return it.life.Owner() == owner; });
  }

  void Clear() { listeners.reset(); }

  int Count() const {
    if (!listeners) return 0;
    return static_cast<int>(std::ranges::count_if(*listeners, [](const Listener& it) { return !it.life.IsOver(); }));
  }

  /// Calls every listener. One that throws is reported, and the others still run.
  void operator()(Args... args) const {
    ForEach([&](const Listener& it) { Guard(it.life.Owner(), [&] { it.callback(args...); }); });
  }

  /// Calls the listeners until one throws, and lets that reach the caller.
  void CallUnguarded(Args... args) const {
    ForEach([&](const Listener& it) { it.callback(args...); });
  }

 private:
  using Key = std::array<char, sizeof(void (Object::*)())>;

  struct Listener {
    bool Is(const Object* owner, const Key& method) const { return life.Owner() == owner && key == method; }

    Life life;
    Key key;
    Callback callback;
  };

  template <class Method>
  static Key KeyOf(Method method) {
    Key key;
    std::memcpy(key.data(), &method, key.size());
    return key;
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (!listener.life.IsOver()) visit(listener);
    }
  }

  /// The list, to change; a call in progress keeps the one it started with.
  std::vector<Listener>& Editable() {
    if (!listeners) listeners = std::make_shared<std::vector<Listener>>();
    if (listeners.use_count() > 1) listeners = std::make_shared<std::vector<Listener>>(*listeners);
    return *listeners;
  }

  void Append(Listener listener) {
    Drop([](const Listener& it) { return it.life.IsOver(); });
    Editable().push_back(std::move(listener));
  }

  void Drop(const std::function<bool(const Listener&)>& unwanted) {
    if (listeners) std::erase_if(Editable(), unwanted);
  }

  std::shared_ptr<std::vector<Listener>> listeners;
};

}  // namespace pyre
