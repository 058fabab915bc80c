#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace pyre {

/// Makes nodes and behaviours from a worked-out template.
class NodeBuilder {
 public:
  /// A tree that is in no scene yet, so none of its hooks has run.
  static std::unique_ptr<Node> Build(const Data& description, const std::string& name);
  /// Puts a tree in the scene and runs its create and enable hooks.
  static Node* Place(std::unique_ptr<Node> tree, Node* parent);

  /// For a `Build` that makes behaviours itself, and binds and checks them. Null when `key` is no behaviour.
  static Behaviour* AttachUnbound(std::string_view key, Node& node);

  /// The key that a behaviour's bare value stands for; empty when it has none, or when `key` is no behaviour.
  static std::string_view ShorthandOf(std::string_view key);
  static bool IsBehaviourKey(std::string_view key);

 private:
  struct Unbound {
    Behaviour* behaviour;
    Fields fields;
  };

  void Apply(const Data& description, Node& node);
  void AddBehaviour(const std::string& key, const Data& value, Node& node);
  void AddChildren(const Data& children, Node& node);
  static void ApplyProperties(const Data& description, Node& node);

  std::deque<Unbound> unbound;
};

}  // namespace pyre
