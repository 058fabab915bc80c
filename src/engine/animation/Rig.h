#pragma once

#include "engine/animation/ClipPlayer.h"

namespace pyre {

class SortingGroup;
struct Puppet;

/// Builds a baked puppet as nodes: a child "figure" that holds the pieces, under their names, and the cast "shadow".
/// It sorts them as one, and loops an idle `motion` that an animator or a skeleton overrides where it keys.
class Rig final : public ClipPlayer {
 public:
  void Build(Fields& fields) override;
  void Bind(Fields& fields) override;
  void Rebind() override;

  Node* Figure() const { return figure; }
  /// Throws when there is no such piece.
  Node* Piece(std::string_view name) const;
  /// Holds the layer and the order that the puppet is drawn at.
  SortingGroup& Sorting() const;

 private:
  void Advance(float seconds) override;
  void KeyBones() override;
  bool IsBackdrop() const override { return true; }

  void BuildPieces(const Puppet& puppet, const std::string& parentName, Node& parent);
  void BuildShadow(const Puppet& puppet, Fields& fields);

  Ref<Node> figure;
  const Clip* idle = nullptr;
  Playhead playhead;
};

}  // namespace pyre
