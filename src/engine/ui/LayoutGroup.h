#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/UiElement.h"

namespace pyre {

/// Where things stand in spare room. `Start` is the left or the top; only a row or column can `Spread`.
PYRE_ENUM(Packing, Start, Center, End, Spread);

/// Places the children of its node, skipping those that are switched off or free. A side of the node's rectangle that
/// has no size hugs them.
class LayoutGroup : public UiElement {
 public:
  void Bind(Fields& fields) override;
  std::optional<Vec2> ContentSize() final;
  void Arrange() final;

 protected:
  /// Keeps texts within a width that the group was given.
  virtual void FitTexts(float /*width*/) const {}
  /// The room that the items take, without the padding.
  virtual Vec2 Measure() const = 0;
  virtual void Place(Vec2 room) const = 0;

  /// Puts an item's centre that far right of and below the padded top left corner.
  void PutAt(const RectTransform& item, Vec2 offset) const;

  /// Good only during a layout.
  std::vector<RectTransform*> items;
  Vec2 largestItem{};
  Vec2 gap{};
  Packing justify = Packing::Center;

 private:
  void GatherItems();

  Insets padding;
};

/// Children side by side along one axis. Given a width, a column fits all its hugging texts to it, a row its first.
class LineLayout : public LayoutGroup {
 public:
  void Bind(Fields& fields) override;

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  void FitTexts(float width) const override;
  Vec2 Measure() const override;
  void Place(Vec2 room) const override;

  const int axis;
  Packing align = Packing::Center;
};

/// Left to right (key `row`).
class Row final : public LineLayout {
 public:
  Row() : LineLayout(0) {}
};

/// Top to bottom (key `column`).
class Column final : public LineLayout {
 public:
  Column() : LineLayout(1) {}
};

/// Rows of equal cells, from the top (key `grid`).
class Grid final : public LayoutGroup {
 public:
  void Bind(Fields& fields) override;

  int Columns() const { return columns; }
  void SetColumns(int count);
  /// The authored cell, or else the largest child.
  Vec2 CellSize() const;
  /// From one cell to the next.
  Vec2 Pitch() const { return CellSize() + gap; }

 private:
  Vec2 Measure() const override;
  void Place(Vec2 room) const override;

  int columns = 1;
  Vec2 cell{};
  Packing lastRow = Packing::Start;
};

}  // namespace pyre
