#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

namespace pyre {

/// A text that stands in the world, aligned on its node: a damage figure, a name over a dragon.
class WorldText final : public Renderer {
 public:
  void Bind(Fields& fields) override;
  void Draw(Painter& painter, const Paint& paint) const override;

  std::string text;
  TextFormat format;
  TextLook look;
  float width = 0;  ///< Screen pixels to wrap or shrink to; 0 for no limit.

 private:
  mutable TextLayout layout;
};

}  // namespace pyre
