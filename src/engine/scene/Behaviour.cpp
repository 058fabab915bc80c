/*
 * Runs a behaviour's life on its node and resolves the node paths that templates write.
 * RefreshLive compares the wanted state with the current one and calls hooks only on a change;
 * creation, enabling and destruction all lean on it. RunDestroyHook sets `dying` first, so the
 * same comparison switches the behaviour off. A removed behaviour moves to the scene tree's
 * destroyed list, not freed on the spot.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Strings.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/SceneTree.h"

namespace pyre {
namespace {

// Depth first in tree order. An inactive node hides everything below it.
Node* FindTagged(Node& node, std::string_view tag) {
  if (!node.IsActive()) return nullptr;
  if (node.HasTag(tag)) return &node;
  for (const auto& child : node.Children()) {
    if (Node* found = FindTagged(*child, tag)) return found;
  }
  return nullptr;
}

void CollectNamed(const Node& above, std::string_view pattern, std::vector<Node*>& found) {
  for (const auto& child : above.Children()) {
    if (MatchesPattern(child->Name(), pattern)) {
      found.push_back(child.get());
    } else {
      // Only nodes that do not match are searched further: for "star*", a "star2" below a "star1"
      // is not collected.
      CollectNamed(*child, pattern, found);
    }
  }
}

void AddMatches(const Data& path, const Fields& fields, std::vector<Node*>& found) {
  const std::string& text = path.Text();
  if (text.find('*') == std::string::npos) {
    found.push_back(&detail::ResolveNode(path, fields));
    return;
  }
  const auto slash = text.rfind('/');
  const bool below = slash != std::string::npos;
  // "row/star*" searches below "row" for "star*"; a pattern without a slash searches below the
  // node itself.
  const Node& above = detail::ResolveNode(path.WithText(below ? text.substr(0, slash) : "."), fields);
  const std::size_t before = found.size();
  CollectNamed(above, below ? text.substr(slash + 1) : text, found);
  if (found.size() == before && !text.ends_with("/*")) path.Fail("no node is named like '" + text + "'");
}

}  // namespace

Behaviour::~Behaviour() = default;

std::string Behaviour::Describe() const { return Object::Describe() + (node ? " on " + node->Describe() : ""); }

void Behaviour::SetEnabled(bool value) {
  enabled = value;
  if (node) RefreshLive();
}

void Behaviour::Remove() {
  if (dying) return;
  StopAllRoutines();
  RunDestroyHook();
  MarkDestroyed();
  const auto place = std::ranges::find(node->behaviours, this, &std::unique_ptr<Behaviour>::get);
  // Moving the pointer out keeps this object alive while its own method is still running; only the
  // emptied slot is erased.
  Service<SceneTree>().destroyed.push_back(std::move(*place));
  node->behaviours.erase(place);
  // Worked out afresh, as another behaviour on the node may share a family bit with this one.
  node->families = 0;
  for (const auto& other : node->behaviours) node->families |= other->families;
}

void Behaviour::CreateIfDue() {
  if (created || dying || !node->IsActive()) return;
  // Set before the hook, so that a hook which switches the node cannot bring on a second OnCreate.
  created = true;
  Guard(this, [this] { OnCreate(); });
}

void Behaviour::RefreshLive() {
  const bool wanted = created && enabled && !dying && node->IsActive();
  if (wanted == live) return;
  // Set before the hooks: if one of them leads back here, it compares with the new state and does
  // not repeat the switch.
  live = wanted;
  if (live) {
    Service<SceneTree>().Enlist(*this);
    Guard(this, [this] {
      OnLiveChanged();
      OnEnable();
    });
  } else {
    Service<SceneTree>().Delist(*this);
    Guard(this, [this] {
      OnLiveChanged();
      OnDisable();
    });
  }
}

void Behaviour::RunDestroyHook() {
  if (std::exchange(dying, true)) return;
  // With `dying` set this can only switch off, so OnDisable comes before OnDestroy.
  RefreshLive();
  if (created) Guard(this, [this] { OnDestroy(); });
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (dying || !node->IsActive()) return {};
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  const auto running = RunningRoutine::Schedule(std::move(routine), this);
  // The handle is kept before the first Resume, so that StopAllRoutines reaches the routine even
  // when called from its opening stretch.
  routines.emplace_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void Behaviour::StopAllRoutines() {
  for (const RoutineHandle& handle : routines) handle.Stop();
  routines.clear();
}

void Behaviour::Offer(std::string name, std::function<void(int)> operation) {
  // Put in front, so that of two operations with one name FindOperation returns the one offered
  // last.
  operations.emplace(operations.begin(), std::move(name), std::move(operation));
}

const std::function<void(int)>* Behaviour::FindOperation(std::string_view name) const {
  for (const auto& [offered, operation] : operations) {
    if (offered == name) return &operation;
  }
  return nullptr;
}

Node* FindWithTag(std::string_view tag) { return FindTagged(SceneRoot(), tag); }

Node& detail::ResolveNode(const Data& path, const Fields& fields) {
  std::string_view text = path.Text();
  Node* from = fields.GetNode();
  // Each ".." climbs one node and drops three characters, slash included; a bare ".." has only
  // two, hence the min. Climbing past the top leaves `from` null, which ends in the failure below.
  for (; from && text.starts_with(".."); text.remove_prefix(std::min<std::size_t>(3, text.size())))
    from = from->Parent();
  if (from && (text == "." || text.empty())) return *from;
  for (; from; from = from->Parent()) {
    if (Node* found = from->Find(text)) return *found;
  }
  path.Fail("there is no node '" + path.Text() + "'");
}

std::vector<Node*> detail::ResolveNodes(const Data& paths, const Fields& fields) {
  std::vector<Node*> found;
  for (const Data& path : paths.IsScalar() ? Data::List{paths} : paths.Items()) AddMatches(path, fields, found);
  return found;
}

Data detail::ChildrenOf(std::string_view name, const Fields& fields) {
  return fields.Source().WithText(std::string(name).append("/*"));
}

void detail::FailNoBehaviour(const Data& where, const Node& node, const std::type_info& type) {
  where.Fail("'" + node.Describe() + "' has no " + TypeName(type));
}

}  // namespace pyre
