#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace pyre {

struct Sprite;

/// Draws one sprite at its node.
class SpriteRenderer final : public Renderer {
 public:
  void Bind(Fields& fields) override;
  void Draw(Painter& painter, const Paint& paint) const override;
  std::optional<Rect> Bounds() const override;

  const Sprite* sprite = nullptr;
  bool flipX = false;
  bool flipY = false;

  /// World units to stretch or nine-slice the sprite to, about its pivot; its authored size when absent.
  std::optional<Vec2> size;

  /// A shift in the world's own axes, whichever way the node turns: where a cast shadow falls.
  Vec2 worldOffset{};

 private:
  Affine PixelsToWorld() const;
  Rect Area() const;
};

}  // namespace pyre
