#pragma once

#include "foundation/display/ScrollingLayer.h"

namespace pyre {

/// One layer of the land that passes under the battle. The map scrolls the first, which takes the others along.
class SkornBackground final : public ScrollingLayer {
 public:
  void Bind(Fields& fields) override;

  void UpdateBg();
  /// Destroys the whole background, of which this layer is a child.
  void Destroy();

 private:
  Ref<SkornBackground> bgLayer2;
};

}  // namespace pyre
