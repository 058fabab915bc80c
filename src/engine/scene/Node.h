#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Data.h"

namespace pyre {

class Behaviour;
class SceneTree;

/// A thing in the scene: a pose, children, and the behaviours that make it what it is.
class Node final : public Object {
 public:
  /// A new, empty, active node; at the top of the scene when there is no parent.
  static Node* Create(std::string name, Node* parent = nullptr);
  ~Node() override;

  /// Runs the disable and destroy hooks now. Handles read as null at once; the memory lasts to the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  /// A fresh instance of what this node was built from, with its present local pose and active flag.
  Node* Clone(Node* newParent) const;
  /// Moves the node to the top of the scene and lets it survive scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag) { tag = std::move(newTag); }
  bool HasTag(std::string_view wanted) const { return tag == wanted; }
  int Layer() const { return layer; }
  void SetLayer(int newLayer);
  /// The path from the top of the scene.
  std::string Describe() const override;

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  /// Whether this node and all above it are switched on.
  bool IsActive() const { return activeInScene; }

  /// The present life of a pooled node, to bind timers, tweens and listeners to.
  Life ThisLife() const { return Life::Current(*this); }
  /// Ends all work bound to the present life of this node and its descendants. Pools call it.
  void EndLife();

  /// Null at the top of the scene.
  Node* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
  void SetParent(Node* newParent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node* Child(int index) const { return children.at(index).get(); }
  /// Do not create, destroy or move children while looping over these.
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }
  bool IsInside(const Node* ancestor) const;
  /// A descendant, active or not, or null. Each step of "tail/muzzle" is the nearest descendant of that name.
  Node* Find(std::string_view path) const;
  /// As its template or scene wrote it; null for a node made in code.
  const Data& Description() const { return description; }

  Vec2 LocalPosition() const { return position; }
  float LocalAngle() const { return angle; }
  Vec2 LocalScale() const { return scale; }
  /// The unit vector of the local angle, in the parent's space.
  Vec2 LocalUp() const { return up; }
  void SetLocalPosition(Vec2 value) {
    position = value;
    MarkMoved();
  }
  void SetLocalAngle(float degrees);
  void SetLocalScale(Vec2 value);
  void SetLocalScale(float both) { SetLocalScale(Vec2(both)); }

  Vec2 Position() const { return World().origin; }
  /// From 0 to 360. Under a mirrored parent a local turn goes the other way.
  float Angle() const;
  Vec2 Scale() const;
  Vec2 Up() const { return DirectionOf(Angle()); }
  Vec2 Right() const { return DirectionOf(Angle() - 90); }
  void SetPosition(Vec2 value);
  void SetAngle(float degrees);
  void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
  void Rotate(float degrees) { SetLocalAngle(angle + degrees); }
  /// From this node's space to the world's.
  const Affine& World() const {
    if (moved) UpdateWorld();
    return world;
  }
  /// Has the pose read from memory ahead of a walk over many nodes. It never faults.
  void PrefetchPose() const { __builtin_prefetch(&world); }

  // From slabs of their own: nodes made one after another, a pool's bullets say, lie side by side.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  /// Adds a behaviour with its default fields. Defined in Behaviour.h.
  template <class T>
  T* Add();
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : *Add<T>();
  }
  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }
  /// The marks of all its behaviours' classes together (`Family`), so that a walk looking for one kind passes by a node
  /// with none of them without reading its behaviours.
  unsigned char BehaviourFamilies() const { return families; }

  /// This node's first behaviour of a class, base class or interface, or null.
  template <class T>
  T* Get() const;
  /// The same on this node or above or below it. These see only active nodes unless told otherwise.
  template <class T>
  T* GetInParents(bool includeInactive = false) const;
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;

 private:
  friend class Behaviour;
  friend class SceneTree;
  friend class NodeBuilder;

  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  /// A node that has moved has all below it moved too, so the walk stops at one. It goes down to the children only if
  /// one of them has worked out its world pose since they were last marked: a bullet's picture, which only drawing
  /// looks at, is marked once for all the frames in which nothing is drawn.
  void MarkMoved() {
    if (moved) return;
    moved = true;
    if (!std::exchange(childSettled, false)) return;
    for (const auto& child : children) child->MarkMoved();
  }
  void UpdateWorld() const;
  bool IsMirrored() const;
  Node* FindNearest(std::string_view wanted) const;
  void Attach(std::unique_ptr<Behaviour> behaviour);
  Node* Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void SpreadActive(bool active, std::vector<Behaviour*>& changed);
  void Collect(std::vector<Behaviour*>& found, bool includeInactive) const;
  std::vector<Behaviour*> BehavioursBelow(bool includeInactive) const;
  void MarkTreeDestroyed();

  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Behaviour>> behaviours;

  // The pose: all that moving a node and working out where it stands read and write, side by side, so that a field of
  // thousands of bullets reads few lines of the cache for each.
  mutable Affine world;
  Vec2 position{};
  Vec2 up = kUp;
  Vec2 scale{1, 1};
  float angle = 0;
  mutable bool moved = true;
  /// Whether a child may have worked out its world pose since this node last marked its children as moved.
  bool childSettled = false;
  Node* parent = nullptr;

  bool activeSelf = true;
  bool activeInScene = false;
  bool dying = false;
  bool kept = false;
  bool isSceneRoot = false;
  unsigned char families = 0;
  int layer = 0;
  std::string name;
  std::string tag;
  Data description;
};

}  // namespace pyre
