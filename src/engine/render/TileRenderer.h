#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace pyre {

struct Sprite;

/// A rectangle about its node, filled with a repeating texture: the scrolling land and clouds.
class TileRenderer final : public Renderer {
 public:
  void Bind(Fields& fields) override;
  void Draw(Painter& painter, const Paint& paint) const override;
  std::optional<Rect> Bounds() const override;

  /// The world size of one repeat: a change of `textureOffset` by 1 moves the picture this far.
  Vec2 RepeatSize() const;

  const Sprite* sprite = nullptr;
  /// By default the field, with room for the camera to shake.
  Vec2 size = kField.max - kField.min + 0.8f;
  /// Repeats across and up the rectangle; when absent, the texture keeps its authored size.
  std::optional<Vec2> textureScale;
  /// In repeats. A rising y moves the picture down, as land passes under a flyer.
  Vec2 textureOffset{};
  /// Repeats a second, on top of the offset.
  Vec2 scroll{};

 private:
  Vec2 Repeats() const;
};

}  // namespace pyre
