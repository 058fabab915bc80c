/*
 * Fills a rectangle centred on the node with a repeating texture, by working out which part of the
 * texture's repeats the rectangle shows. The offset and the scroll move that window, while the
 * rectangle itself stays with the node.
 */
#include "engine/render/TileRenderer.h"

#include "engine/render/ArtCatalog.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(TileRenderer, "tile", "art");

void TileRenderer::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields.Required("art", sprite);
  fields.Expect(sprite->repeats, "this art is not of the kind 'tile'");
  fields.Optional("size", size);
  fields.Optional("textureScale", textureScale);
  fields.Optional("textureOffset", textureOffset);
  fields.Optional("scroll", scroll);
}

void TileRenderer::Draw(Painter& painter, const Paint& paint) const {
  if (!sprite) return;
  // Worked in doubles and cut to its fraction before it narrows, so that a long running time costs
  // no smoothness. A scroll of 0.25 after 10 seconds is 2.5 repeats, which shows as 0.5.
  const Vec2 scrolled = glm::fract(glm::dvec2(scroll) * Time::Now());
  // Unshifted, the middle of the texture lies on the node. Its rows run from the top down.
  const Vec2 shift = (textureOffset + scrolled) * Vec2(1, -1);
  const Rect uv = Rect::Around(glm::fract(shift + 0.5f), Repeats() * Vec2(1, -1));
  painter.DrawPatch(sprite, Rect::Around({}, size), uv, GetNode()->World(), paint);
}

std::optional<Rect> TileRenderer::Bounds() const { return GetNode()->World().Bounds(Rect::Around({}, size)); }

// A size of 8 at scale 2 with 4 repeats gives 4 world units each.
Vec2 TileRenderer::RepeatSize() const { return size * GetNode()->Scale() / Repeats(); }

Vec2 TileRenderer::Repeats() const {
  // An explicit scale wins, and a missing sprite counts as one repeat, so the frame below is never
  // read through null.
  if (textureScale || !sprite) return textureScale.value_or(Vec2(1));
  return size * kPixelsPerUnit / sprite->frame.Size();
}

}  // namespace pyre
