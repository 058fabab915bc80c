/*
 * Advances a texture offset by speed and time, wrapped to one texture height.
 */
#include "foundation/display/ScrollingLayer.h"

#include <cmath>

#include "engine/render/TileRenderer.h"

namespace pyre {

PYRE_BEHAVIOUR(ConfigLayer);
PYRE_BEHAVIOUR(SagaMap);

void ScrollingLayer::Bind(Fields& fields) {
  fields.Optional("m_speed", m_speed);
  BindOrOwn(fields, "render", render);
  fields.Expect(bool(render), "a scrolling layer needs a tile");
}

void ScrollingLayer::Scroll(float seconds) {
  y += seconds * m_speed;
  // Wraps in both directions: 1.05 becomes 0.05, and -0.05 becomes 0.95.
  y -= std::floor(y);
  render->textureOffset = {0, y};
}

}  // namespace pyre
