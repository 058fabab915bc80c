/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, where they stand and how they
 * are found. A parent owns its children, and Detach hands that ownership out for a move or a
 * destruction. RefreshActive turns a node's own switch, its parent's state and `dying` into the
 * active state of the whole subtree, then has the behaviours created and enabled or disabled.
 * Destroyed nodes run their hooks at once but are handed to the scene tree's destroyed list. World
 * poses are worked out from the local ones and the parent's.
 */
#include "engine/scene/Node.h"

#include "engine/core/Slabs.h"
#include "engine/core/Strings.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/StayListeners.h"
#include "engine/scene/Timers.h"

namespace pyre {
namespace {

// Only ever counts up, so that a game started anew in the same process finds every collider looked at again.
std::uint64_t stayListenersJoined = 0;

// Never destroyed, as nodes may be freed after the statics are gone. A node starts a line of the cache, so that its
// pose, the second line, is read in one.
Slabs& NodeSlabs() {
  static auto* slabs = new Slabs(Slabs::kCacheLine);
  return *slabs;
}

}  // namespace

std::uint64_t StayListenersJoined() { return stayListenersJoined; }

void* Node::operator new(std::size_t size) { return NodeSlabs().Take(size); }

void Node::operator delete(void* memory, std::size_t size) noexcept { NodeSlabs().Give(memory, size); }

Node* Node::Create(std::string name, Node* parent) {
  Node* node = (parent ? *parent : SceneRoot()).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  // Only now can the node become active, since one without a parent counts as inactive.
  node->RefreshActive();
  return node;
}

Node::~Node() = default;

// The order matters. `dying` makes RefreshActive switch the subtree off, so the OnDisable hooks
// run before the OnDestroy hooks, and both while the node still hangs in the tree. Inactive
// behaviours are gathered too, as they may have been created earlier. A node without a parent is
// left alone.
void Node::Destroy() {
  if (dying || !parent) return;
  dying = true;
  RefreshActive();
  for (Behaviour* behaviour : BehavioursBelow(true)) behaviour->RunDestroyHook();
  MarkTreeDestroyed();
  Service<SceneTree>().destroyed.push_back(Detach());
}

void Node::MarkTreeDestroyed() {
  // Set on descendants as well, so that a later Destroy on one of them returns at once.
  dying = true;
  MarkDestroyed();
  for (const auto& behaviour : behaviours) behaviour->MarkDestroyed();
  for (const auto& child : children) child->MarkTreeDestroyed();
}

void Node::DestroyAfter(float seconds) {
  Timers::After(this, seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
  // Destroy takes the child out of `children`, so the loop needs a list of its own.
  std::vector<Node*> doomed;
  for (const auto& child : children) doomed.push_back(child.get());
  for (Node* child : doomed) child->Destroy();
}

// Builds anew from the description, then copies this node's local pose and active switch. Changes
// made to its behaviours since it was built are not carried over.
Node* Node::Clone(Node* newParent) const {
  if (description.IsNull()) throw GameError(Describe() + " cannot be cloned: it was not built from a template");
  auto copy = NodeBuilder::Build(description, name);
  copy->SetLocalPosition(position);
  copy->SetLocalAngle(angle);
  copy->SetLocalScale(scale);
  copy->SetActive(activeSelf);
  return NodeBuilder::Place(std::move(copy), newParent);
}

void Node::KeepAcrossScenes() {
  // Moves the node directly under the scene root.
  SetParent(nullptr);
  kept = true;
}

void Node::SetLayer(int newLayer) {
  if (std::exchange(layer, newLayer) == newLayer) return;
  for (const auto& behaviour : behaviours) behaviour->OnLayerChanged();
}

std::string Node::Describe() const { return Parent() ? Parent()->Describe() + "/" + name : name; }

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) RefreshActive();
}

void Node::RefreshActive() {
  const bool active = activeSelf && !dying && parent && parent->activeInScene;
  if (active == activeInScene) return;

  // Hooks may switch nodes again, so each behaviour looks at its node's state when its turn comes.
  auto& switching = Service<SceneTree>().switching;
  // The list is shared by nested calls. If this call fills places 0 to 4 and a hook switches
  // another node, the nested call works from place 5 and cuts the list back to 5. Indices are used
  // because such growth may move the vector's storage.
  const std::size_t first = switching.size();
  SpreadActive(active, switching);
  const std::size_t end = switching.size();
  for (std::size_t index = first; index < end; ++index) switching[index]->CreateIfDue();
  for (std::size_t index = first; index < end; ++index) switching[index]->RefreshLive();
  switching.resize(first);
}

void Node::SpreadActive(bool active, std::vector<Behaviour*>& changed) {
  activeInScene = active;
  for (const auto& behaviour : behaviours) {
    // Routines of the whole subtree stop here, before the first OnDisable runs.
    if (!active) behaviour->StopAllRoutines();
    changed.push_back(behaviour.get());
  }
  for (const auto& child : children) {
    // A child that is switched off itself stays inactive whatever happens above, so its subtree is
    // passed over.
    if (child->activeSelf && !child->dying) child->SpreadActive(active, changed);
  }
}

void Node::EndLife() {
  BeginNextLife();
  for (const auto& child : children) child->EndLife();
}

void Node::SetParent(Node* newParent, bool keepWorldPose) {
  if (!newParent) newParent = &SceneRoot();
  if (newParent == parent || dying) return;
  if (newParent->IsInside(this)) throw GameError(Describe() + " cannot be moved under itself");

  // Read before the move, while the old parent still determines them.
  const Vec2 worldPosition = Position();
  const float worldAngle = Angle();
  const Vec2 worldScale = Scale();
  newParent->Adopt(Detach());
  if (keepWorldPose) {
    const Vec2 above = newParent->Scale();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. A parent scale of 0
    // cannot be divided out, so that axis keeps its local scale.
    SetLocalScale({above.x != 0 ? worldScale.x / above.x : scale.x, above.y != 0 ? worldScale.y / above.y : scale.y});
    SetAngle(worldAngle);
    SetPosition(worldPosition);
  }
  for (const auto& behaviour : behaviours) behaviour->OnParentChanged(keepWorldPose);
  // Comes after OnParentChanged, so those hooks run before any switching that the new parent
  // brings.
  RefreshActive();
}

Node* Node::Adopt(std::unique_ptr<Node> child) {
  child->parent = this;
  // The world pose depends on the parent, so the one worked out under the old parent no longer
  // holds.
  child->MarkMoved();
  return children.emplace_back(std::move(child)).get();
}

// Needs a parent. The pointer is moved out before its slot is erased, so that erasing does not
// free the node.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& added = *behaviours.emplace_back(std::move(behaviour));
  // The hooks below may use the node, so it is set first. On an inactive node both calls do
  // nothing and creation waits until it is switched on.
  added.node = this;
  families |= added.families;
  if (added.Overrides(Hook::ContactStay)) ++stayListenersJoined;
  added.CreateIfDue();
  added.RefreshLive();
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  // From the end: the nodes that move most are the ones that came last.
  int index = parent->ChildCount() - 1;
  while (parent->children[index].get() != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  const int before = SiblingIndex();
  Node* above = parent;
  auto self = Detach();
  // Detach cleared the parent. It is put back directly, without Adopt, because the pose under the
  // same parent has not changed.
  parent = above;
  // The index counts without the node itself: moving A of A, B, C, D to 2 gives B, C, A, D.
  // Anything past the end is clamped to the last place.
  above->children.insert(above->children.begin() + std::clamp(index, 0, above->ChildCount()), std::move(self));
  if (SiblingIndex() == before) return;
  for (const auto& behaviour : behaviours) behaviour->OnSiblingIndexChanged();
}

// A node counts as inside itself, so SetParent also refuses to put a node under itself.
bool Node::IsInside(const Node* ancestor) const { return this == ancestor || (parent && parent->IsInside(ancestor)); }

// Each step takes the nearest match and sticks to it: for "a/b", if the nearest "a" has no "b"
// below it, no other "a" is tried.
Node* Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  Node* first = FindNearest(path.substr(0, slash));
  return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

// Breadth first, so a match nearer to this node wins over a deeper one. The node itself is not
// tested.
Node* Node::FindNearest(std::string_view wanted) const {
  std::vector<const Node*> queue{this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children) {
      if (child->name == wanted) return child.get();
      if (!child->children.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

void Node::Collect(std::vector<Behaviour*>& found, bool includeInactive) const {
  if (!includeInactive && !activeInScene) return;
  for (const auto& behaviour : behaviours) found.push_back(behaviour.get());
  for (const auto& child : children) child->Collect(found, includeInactive);
}

// Returns a list of its own, so callers can run hooks that change the tree without disturbing
// their loop over it.
std::vector<Behaviour*> Node::BehavioursBelow(bool includeInactive) const {
  std::vector<Behaviour*> found;
  Collect(found, includeInactive);
  return found;
}

void Node::SetLocalAngle(float degrees) {
  angle = WrapAngle(degrees);
  up = angle == 0 ? kUp : DirectionOf(angle);
  MarkMoved();
}

void Node::SetLocalScale(Vec2 value) {
  scale = value;
  MarkMoved();
}

void Node::UpdateWorld() const {
  // The first axis is `up` turned a quarter clockwise: an up of (0, 1) gives (1, 0).
  const Affine local{Vec2{up.y, -up.x} * scale.x, up * scale.y, position};
  world = parent ? parent->World() * local : local;
  moved = false;
  if (parent) parent->childSettled = true;
}

bool Node::IsMirrored() const {
  const Vec2 worldScale = Scale();
  // Two flips cancel out: a scale of (-1, -1) is a half turn, not a mirroring.
  return worldScale.x * worldScale.y < 0;
}

float Node::Angle() const {
  if (!parent) return angle;
  // A mirrored parent reverses the child's turn: a parent at 30 with a child at 20 gives 10, not
  // 50.
  return WrapAngle(parent->Angle() + (parent->IsMirrored() ? -angle : angle));
}

// Multiplied axis by axis down the tree, without regard to any rotation in between.
Vec2 Node::Scale() const { return parent ? parent->Scale() * scale : scale; }

void Node::SetPosition(Vec2 value) { SetLocalPosition(Parent() ? parent->World().Inverse().Point(value) : value); }

void Node::SetAngle(float degrees) {
  if (!Parent()) return SetLocalAngle(degrees);
  // Undoes what Angle does: a wanted 10 under a mirrored parent at 30 is a turn of -20, stored as
  // 20, which Angle reads back as 10.
  const float turn = degrees - parent->Angle();
  SetLocalAngle(parent->IsMirrored() ? -turn : turn);
}

}  // namespace pyre
