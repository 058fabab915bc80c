/*
 * Lays the node's text out in screen pixels, then scales it to world units and draws it through
 * the node's pose.
 */
#include "engine/render/text/WorldText.h"

#include "engine/data/Localization.h"
#include "engine/render/Camera.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(WorldText, "worldText", "text");

void WorldText::Bind(Fields& fields) {
  SortedVisual::Bind(fields);
  fields.Optional("text", text);
  // Read after the plain text, so the key wins when a template gives both.
  if (TextKey key; fields.Optional("key", key)) text = key.Text();
  fields.Optional("width", width);
  format.Bind(fields);
  look.Bind(fields);
}

void WorldText::Draw(Painter& painter, const Paint& paint) const {
  layout.Set(text, format, {width, 0});
  const Affine pixels{{kUnitsPerPixel, 0}, {0, kUnitsPerPixel}};
  layout.Draw(painter, {}, GetNode()->World() * pixels, look, paint);
}

}  // namespace pyre
