/*
 * Turns a description into a tree of nodes with behaviours, in passes. Apply sets a node's
 * properties, attaches its behaviours, lets them build, and only then goes down to the children;
 * each behaviour made on the way joins one list, unbound, with its fields. Once the whole tree
 * stands, Build binds all of them and after that checks all of them, so binding can count on every
 * node being there and checking on every behaviour being bound. The tree stays out of the scene
 * until Place adopts it.
 */
#include "engine/scene/NodeBuilder.h"

#include "engine/scene/Layers.h"

namespace pyre {
namespace {

struct BehaviourKind {
  std::string_view shorthand;
  BehaviourFactory make;
};

constexpr std::array<std::string_view, 9> kNodeKeys = {"slot",   "name", "at",    "angle",   "scale",
                                                       "active", "tag",  "layer", "children"};

// The map is made at the first call, so even a registration during static initialisation finds it
// ready. It holds views of its keys and shorthands, so the registered text must outlive it.
std::map<std::string_view, BehaviourKind>& Kinds() {
  static std::map<std::string_view, BehaviourKind> kinds;
  return kinds;
}

/// A suffix lets a node have two of a kind: "collider#tail".
const BehaviourKind* FindKind(std::string_view key) {
  // For "collider#tail" the key looked up is "collider"; without a '#', find gives npos and substr
  // keeps the whole key.
  const auto found = Kinds().find(key.substr(0, key.find('#')));
  return found != Kinds().end() ? &found->second : nullptr;
}

}  // namespace

bool RegisterBehaviour(const char* key, const char* shorthand, BehaviourFactory make) {
  if (!Kinds().emplace(key, BehaviourKind{shorthand, make}).second) {
    throw GameError(std::string("two behaviours are registered as ") + key);
  }
  return true;
}

std::string_view NodeBuilder::ShorthandOf(std::string_view key) {
  return IsBehaviourKey(key) ? FindKind(key)->shorthand : "";
}

bool NodeBuilder::IsBehaviourKey(std::string_view key) { return FindKind(key) != nullptr; }

Behaviour* NodeBuilder::AttachUnbound(std::string_view key, Node& node) {
  if (!IsBehaviourKey(key)) return nullptr;
  node.Attach(FindKind(key)->make());
  return node.behaviours.back().get();
}

std::unique_ptr<Node> NodeBuilder::Build(const Data& description, const std::string& name) {
  std::unique_ptr<Node> tree(new Node(name));
  NodeBuilder builder;
  builder.Apply(description, *tree);
  for (auto& [behaviour, fields] : builder.unbound) behaviour->Bind(fields);
  for (auto& [behaviour, fields] : builder.unbound) {
    behaviour->Check(fields);
    fields.RejectUnreadKeys();
  }
  return tree;
}

Node* NodeBuilder::Place(std::unique_ptr<Node> tree, Node* parent) {
  // Whether a node is active depends on those above it, so the tree gets its parent before
  // RefreshActive.
  Node* placed = (parent ? *parent : SceneRoot()).Adopt(std::move(tree));
  placed->RefreshActive();
  return placed;
}

void NodeBuilder::Apply(const Data& description, Node& node) {
  node.description = description;
  ApplyProperties(description, node);
  // Entries before this index belong to nodes handled earlier, whose behaviours have had their
  // Build already.
  std::size_t next = unbound.size();
  for (const auto& [key, value] : description.Entries()) {
    if (std::ranges::find(kNodeKeys, key) == kNodeKeys.end()) AddBehaviour(key, value, node);
  }
  // All the node's behaviours are attached before the first one builds, and the children come
  // after, so that AddChildren can find the nodes made here.
  for (; next < unbound.size(); ++next) unbound[next].behaviour->Build(unbound[next].fields);
  if (const Data* children = description.Find("children")) AddChildren(*children, node);
}

void NodeBuilder::ApplyProperties(const Data& description, Node& node) {
  // A key that is absent leaves the node's present value, which matters for a node that a
  // behaviour built and a child entry describes further.
  Fields fields(description);
  fields.Optional("name", node.name);
  fields.Optional("tag", node.tag);
  fields.Optional("active", node.activeSelf);
  node.SetLocalPosition(fields.Get("at", node.position));
  node.SetLocalAngle(fields.Get("angle", node.angle));
  node.SetLocalScale(fields.Get("scale", node.scale));
  if (const Data* name = fields.Take("layer")) {
    const auto layer = Layers::Find(name->Text());
    if (!layer) name->Fail("there is no layer '" + name->Text() + "'");
    node.SetLayer(*layer);
  }
}

void NodeBuilder::AddBehaviour(const std::string& key, const Data& value, Node& node) {
  const BehaviourKind* kind = FindKind(key);
  if (!kind) value.Fail("unknown key '" + key + "'");
  auto made = kind->make();
  // The raw pointer outlives the move into the node below, since only the ownership moves and not
  // the behaviour.
  auto& [behaviour, fields] = unbound.emplace_back(Unbound{made.get(), Fields(value, &node)});
  fields.Optional("enabled", behaviour->enabled);
  node.Attach(std::move(made));
}

void NodeBuilder::AddChildren(const Data& children, Node& node) {
  // A child named like a node that a behaviour has built, such as a puppet's piece, describes that node further.
  std::vector<Node*> built;
  // All lookups come before any child is made, so a child created by the loop below is not taken
  // for one that a behaviour built.
  for (const auto& entry : children.Entries()) built.push_back(node.Find(entry.first));

  auto next = built.begin();
  for (const auto& [name, description] : children.Entries()) {
    Node* child = *next++;
    // A node that has a description already is not described twice: of two entries with the name
    // of one built node, the first describes it and the second makes a new child.
    if (!child || !child->description.IsNull()) child = Node::Create(name, &node);
    Apply(description, *child);
  }
}

}  // namespace pyre
