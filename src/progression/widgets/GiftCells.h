#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "progression/widgets/ElementUIGift.h"

namespace pyre {

class Grid;

/// Fills the row, column or grid on its node with cells that pop in one after another (templates `widgets/giftRow` and
/// `widgets/giftGrid`). Cells are made when first needed, and reused.
class GiftCells final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Shows just these gifts. A grid takes its columns, or as many as there are gifts if those are fewer.
  void Fill(const GiftList& gifts, bool isClaimed = false);
  void SetColumns(int count) { columns = count; }

  /// For a filling of one's own: shows that many cells, which `Cell` then gives.
  void Resize(int count);
  template <class Element = ElementUIGift>
  Element& Cell(int index) const {
    return *detail::Pick<Element>(*listGift.at(index), prefabGift.Description());
  }

 private:
  Node* AddCell();
  void FitCells(const Grid& grid, int count) const;

  Template prefabGift;
  std::vector<Ref<Node>> listGift;
  /// Both replace the template's or the grid's own when above 0.
  float cellSize = 0;
  int columns = 0;
  /// If given, a grid's cells shrink from `cellSize` until all fit this room.
  std::optional<Vec2> room;
  /// Seconds from one cell's appearance to the next one's.
  float stagger = 0.05f;
};

}  // namespace pyre
