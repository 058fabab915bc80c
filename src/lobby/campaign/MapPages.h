#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class RectTransform;

/// The pages of a map that scrolls upward. Only the one in the middle of the view and its neighbours are active.
class MapPages final : public Behaviour {
 public:
  static constexpr float kPageHeight = 1280;

  void Bind(Fields& fields) override;
  void OnLateFrame() override { OptimizeListView(); }

  /// Brings a cell of that page to the middle of the view, as far as the ends allow. It works while hidden.
  void ScrollTo(int page, Node& cell);

 private:
  void OptimizeListView();

  /// From the bottom.
  std::vector<Ref<Node>> list;
  Ref<RectTransform> recContent;
  int indexCurrent = -1;
};

}  // namespace pyre
