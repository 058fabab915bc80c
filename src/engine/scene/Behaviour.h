#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// In a behaviour's .cpp, makes its class name a key of templates.
#define PYRE_BEHAVIOUR(Class) PYRE_BEHAVIOUR_AS(Class, #Class, "")
/// The same under another key. A value that is not a map stands for `{shorthand: value}`.
#define PYRE_BEHAVIOUR_AS(Class, key, shorthand)       \
  static const bool PYRE_JOIN(kRegistered, __LINE__) = \
      ::pyre::RegisterBehaviour(key, shorthand, ::pyre::MakeBehaviour<Class>)
#define PYRE_JOIN(a, b) PYRE_JOIN_EXPANDED(a, b)
#define PYRE_JOIN_EXPANDED(a, b) a##b

namespace pyre {

class Collider;

/// The hooks that cost something every frame, and so are called only on classes that override them.
enum class Hook { Frame, LateFrame, PhysicsStep, Start, ContactStay, Visibility };

/// Engine classes that are looked for on many nodes every frame. Each marks its instances, so that finding them, by
/// `Get` or in a walk, costs no cast. Such a class names itself `FamilyRoot` and says its `kFamily`.
enum class Family : unsigned char {
  Visual = 1 << 0,
  Tint = 1 << 1,
  UiElement = 1 << 2,
  RectTransform = 1 << 3,
  Canvas = 1 << 4,
  CanvasGroup = 1 << 5,
  WorldAnchor = 1 << 6,
  ParticleSystem = 1 << 7,
};

/// One aspect of a node: a picture, a collider, a button, a piece of game logic.
class Behaviour : public Object {
 public:
  ~Behaviour() override;

  /// While a template is built, on every behaviour in turn: first `Build`, which may add child nodes; then `Bind`,
  /// which reads fields, the whole tree being there; then `Check`, for rules about other behaviours, all being bound.
  /// None of them may touch the running game: the content check calls them too.
  virtual void Build(Fields&) {}
  virtual void Bind(Fields&) {}
  virtual void Check(Fields&) {}

  /// Once, when the node is first active. All that become active together are created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after the first enabling and before the first frame hook.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  /// After routines, tweens and animation.
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnDisable() {}
  /// Only if it was created.
  virtual void OnDestroy() {}
  virtual void OnContactEnter(Collider&) {}
  virtual void OnContactStay(Collider&) {}
  virtual void OnContactExit(Collider&) {}
  virtual void OnVisible() {}
  virtual void OnInvisible() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnLayerChanged() {}
  /// On the behaviours of the moved node only, whether it is active or not.
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}
  /// On the behaviours of a node that moved among its siblings.
  virtual void OnSiblingIndexChanged() {}

  Node* GetNode() const { return node; }
  std::string Describe() const override;
  bool Overrides(Hook hook) const { return hooks & (1 << static_cast<int>(hook)); }
  bool IsOf(Family family) const { return families & static_cast<unsigned char>(family); }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an active node.
  bool IsLive() const { return live; }
  /// Takes this behaviour off its node; `GetNode()->Destroy()` destroys the node.
  void Remove();

  // The node's most used operations.
  void SetActive(bool active) { node->SetActive(active); }
  bool IsActive() const { return node->IsActive(); }
  bool IsActiveSelf() const { return node->IsActiveSelf(); }
  Vec2 Position() const { return node->Position(); }
  void SetPosition(Vec2 position) { node->SetPosition(position); }
  Life ThisLife() const { return node->ThisLife(); }
  template <class T>
  T* Get() const {
    return node->Get<T>();
  }

  /// Runs the routine to its first wait. It does not start on an inactive node, and ends when the node is switched off.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// The operation of that name which this behaviour offers, or null.
  const std::function<void(int)>* FindOperation(std::string_view name) const;

 protected:
  void JoinFamily(Family family) { families |= static_cast<unsigned char>(family); }
  /// Just as it is switched on or off, before `OnEnable` or `OnDisable`: for an engine base whose subclasses may
  /// leave those out.
  virtual void OnLiveChanged() {}

  /// In `Bind`: lets buttons and clip events at or below this node call a method by name, with or without an int.
  template <class Class, class... Argument>
  void Offer(std::string name, void (Class::*method)(Argument...)) {
    Offer(std::move(name), [self = static_cast<Class*>(this), method]([[maybe_unused]] int argument) {
      (self->*method)(static_cast<Argument>(argument)...);
    });
  }
  void Offer(std::string name, std::function<void(int)> operation);

  /// In `Bind`: an optional reference that is this node's own behaviour of its class unless the key says otherwise.
  template <class T>
  void BindOrOwn(Fields& fields, std::string_view key, Ref<T>& member) {
    member = Get<T>();
    if (const Data* path = fields.Take(key)) ReadValue(*path, member, fields);
  }

 private:
  friend class Node;
  friend class NodeBuilder;
  friend class SceneTree;
  template <class T>
  friend std::unique_ptr<Behaviour> MakeBehaviour();

  void CreateIfDue();
  void RefreshLive();
  void RunDestroyHook();

  Node* node = nullptr;
  unsigned char hooks = 0;
  unsigned char families = 0;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool dying = false;
  /// Its places in the scene's frame, late-frame and physics-step lists.
  std::array<int, 3> hookSlots{};
  std::vector<RoutineHandle> routines;
  std::vector<std::pair<std::string, std::function<void(int)>>> operations;
};

namespace detail {

// A hook that a class overrides has another type, or cannot be named at all.
using InheritedHook = void (Behaviour::*)();
template <class T>
concept InheritsFrame = std::same_as<decltype(&T::OnFrame), InheritedHook>;
template <class T>
concept InheritsLateFrame = std::same_as<decltype(&T::OnLateFrame), InheritedHook>;
template <class T>
concept InheritsPhysicsStep = std::same_as<decltype(&T::OnPhysicsStep), InheritedHook>;
template <class T>
concept InheritsStart = std::same_as<decltype(&T::OnStart), InheritedHook>;
template <class T>
concept InheritsContactStay = std::same_as<decltype(&T::OnContactStay), void (Behaviour::*)(Collider&)>;
template <class T>
concept InheritsVisibility =
    std::same_as<decltype(&T::OnVisible), InheritedHook> && std::same_as<decltype(&T::OnInvisible), InheritedHook>;

}  // namespace detail

template <class T>
std::unique_ptr<Behaviour> MakeBehaviour() {
  using namespace detail;
  const bool inherits[] = {InheritsFrame<T>, InheritsLateFrame<T>,   InheritsPhysicsStep<T>,
                           InheritsStart<T>, InheritsContactStay<T>, InheritsVisibility<T>};
  std::unique_ptr<Behaviour> made = std::make_unique<T>();
  for (std::size_t hook = 0; hook < std::size(inherits); ++hook) made->hooks |= !inherits[hook] << hook;
  return made;
}

using BehaviourFactory = std::unique_ptr<Behaviour> (*)();
bool RegisterBehaviour(const char* key, const char* shorthand, BehaviourFactory make);

template <class T>
T* Node::Add() {
  auto made = MakeBehaviour<T>();
  T* added = static_cast<T*>(made.get());
  Attach(std::move(made));
  return added;
}

namespace detail {

template <class T>
concept FamilyRoot = std::same_as<typename T::FamilyRoot, std::remove_const_t<T>>;

}  // namespace detail

template <class T>
T* Node::Get() const {
  for (const auto& behaviour : behaviours) {
    if constexpr (detail::FamilyRoot<T>) {
      if (behaviour->IsOf(T::kFamily)) return static_cast<T*>(behaviour.get());
    } else if (T* found = dynamic_cast<T*>(behaviour.get())) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
T* Node::GetInParents(bool includeInactive) const {
  for (const Node* at = this; at; at = at->parent) {
    if (T* found = includeInactive || at->IsActive() ? at->Get<T>() : nullptr) return found;
  }
  return nullptr;
}

template <class T>
T* Node::GetInChildren(bool includeInactive) const {
  if (!includeInactive && !IsActive()) return nullptr;
  if (T* found = Get<T>()) return found;
  for (const auto& child : children) {
    if (T* found = child->template GetInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> all;
  for (Behaviour* behaviour : BehavioursBelow(includeInactive)) {
    if (T* found = dynamic_cast<T*>(behaviour)) all.push_back(found);
  }
  return all;
}

/// The node above the whole scene.
Node& SceneRoot();

/// Searches the whole scene for active behaviours. Too slow for every frame.
template <class T>
T* FindInScene() {
  return SceneRoot().GetInChildren<T>();
}
template <class T>
std::vector<T*> FindAllInScene() {
  return SceneRoot().GetAllInChildren<T>();
}
Node* FindWithTag(std::string_view tag);

namespace detail {

Node& ResolveNode(const Data& path, const Fields& fields);
std::vector<Node*> ResolveNodes(const Data& paths, const Fields& fields);
/// The path to the children of the node of that name.
Data ChildrenOf(std::string_view name, const Fields& fields);
[[noreturn]] void FailNoBehaviour(const Data& where, const Node& node, const std::type_info& type);

template <class T>
T* Pick(Node& node, const Data& where) {
  if constexpr (std::is_same_v<T, Node>) {
    return &node;
  } else {
    T* found = node.Get<T>();
    if (!found) FailNoBehaviour(where, node, typeid(T));
    return found;
  }
}

}  // namespace detail

/// A reference is written as a path for `Node::Find`, tried below the node and then below each node above it; "." is
/// the node itself and ".." its parent.
template <class T>
void ReadValue(const Data& path, Ref<T>& member, Fields& fields) {
  member = detail::Pick<T>(detail::ResolveNode(path, fields), path);
}

/// A list of paths. A last step with `*` gives all descendants of such names in tree order ("star*"), and a lone `*`
/// the direct children ("row/*").
template <class T>
void ReadValue(const Data& paths, std::vector<Ref<T>>& list, Fields& fields) {
  list.clear();
  for (Node* node : detail::ResolveNodes(paths, fields)) list.emplace_back(detail::Pick<T>(*node, paths));
}

/// A reference that the template does not mention is the nearest descendant named like its key.
template <class T>
bool BindByName(std::string_view key, Ref<T>& member, Fields& fields) {
  Node* named = fields.GetNode() ? fields.GetNode()->Find(key) : nullptr;
  if (named) member = detail::Pick<T>(*named, fields.Source());
  return named != nullptr;
}

/// A list that the template does not mention is the children of the descendant named like its key.
template <class T>
bool BindByName(std::string_view key, std::vector<Ref<T>>& list, Fields& fields) {
  if (!fields.GetNode() || !fields.GetNode()->Find(key)) return false;
  ReadValue(detail::ChildrenOf(key, fields), list, fields);
  return true;
}

}  // namespace pyre
