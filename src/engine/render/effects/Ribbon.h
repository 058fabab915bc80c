#pragma once

#include <array>
#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/effects/Ramp.h"

namespace pyre {

struct Sprite;

/// Base of the renderers that draw a band along points. The sprite is laid with its foot on the first point.
class Ribbon : public Renderer {
 public:
  void Bind(Fields& fields) override;

  void SetWidth(float both) { startWidth = endWidth = both; }

  const Sprite* sprite = nullptr;  ///< Null gives plain colour with soft edges.
  float startWidth = 0.1f;         ///< World units, whatever the node's scale.
  float endWidth = 0.1f;
  Ramp<Color> colors;  ///< From the first point to the last.

  /// For a repeating sprite: how often it fits along and across the band, and how far it is shifted, in repeats.
  /// Any other sprite is shown from the share of it that they pick, as when a bolt picks one of its cells.
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{};
  /// Above 0, a repeating sprite is this many world units long instead, and flows at `flow` repeats a second.
  float tileLength = 0;
  float flow = 0;

 protected:
  void DrawAlong(Painter& painter, std::span<const Vec2> points, const Affine& toWorld, const Paint& paint) const;

 private:
  using Rung = Painter::Rung;

  float VAt(float distance, float length) const;
  /// `edgeTint` is the colours of a plain band's edges under the paint.
  void Place(Rung& rung, Vec2 centre, Vec2 halfAcross, float v, const Color& color, const Paint& paint,
             const Painter::Tint& edgeTint) const;
};

}  // namespace pyre
