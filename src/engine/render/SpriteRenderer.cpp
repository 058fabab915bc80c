/*
 * Draws a sprite through a transform that turns art pixels into world units, and reports its
 * bounds through the same transform so that the two agree. With a size set, both take their
 * rectangle from one helper too; without a sprite, nothing is drawn and there are no bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/ArtCatalog.h"
#include "engine/render/Camera.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(SpriteRenderer, "sprite", "art");

void SpriteRenderer::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields.Optional("art", sprite);
  fields.Optional("flipX", flipX);
  fields.Optional("flipY", flipY);
  fields.Optional("size", size);
  fields.Optional("worldOffset", worldOffset);
}

// Inlined where a frame draws, as the call cost about as much as the work.
[[gnu::always_inline]] inline Affine SpriteRenderer::PixelsToWorld() const {
  const Affine& world = GetNode()->World();
  // A flip negates an axis but not the origin, so the picture mirrors about its pivot.
  return {world.x * (flipX ? -kUnitsPerPixel : kUnitsPerPixel), world.y * (flipY ? -kUnitsPerPixel : kUnitsPerPixel),
          world.origin + worldOffset};
}

void SpriteRenderer::Draw(Painter& painter, const Paint& paint) const {
  if (!sprite) return;
  if (size) {
    painter.DrawStretched(*sprite, Area(), PixelsToWorld(), paint);
  } else {
    painter.DrawSmallSprite(*sprite, PixelsToWorld(), paint);
  }
}

std::optional<Rect> SpriteRenderer::Bounds() const {
  if (!sprite) return std::nullopt;
  return PixelsToWorld().Bounds(size ? Area() : sprite->bounds);
}

Rect SpriteRenderer::Area() const {
  // Needs both a sprite and a size, which callers check first. A frame from -10 to 40 pixels,
  // given a size worth 100 pixels, stretches by 2 to -20 to 80, so the pivot at 0 stays put.
  const Vec2 stretch = *size * kPixelsPerUnit / sprite->frame.Size();
  return {sprite->frame.min * stretch, sprite->frame.max * stretch};
}

}  // namespace pyre
