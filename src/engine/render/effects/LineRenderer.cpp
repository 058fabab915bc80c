/*
 * Draws a band through its list of points, placed by the node's transform if they are local, else
 * taken as world positions.
 */
#include "engine/render/effects/LineRenderer.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(LineRenderer, "line", "");

void LineRenderer::Bind(Fields& fields) {
  Ribbon::Bind(fields);
  fields.Optional("points", points);
  fields.Optional("local", local);
}

void LineRenderer::Draw(Painter& painter, const Paint& paint) const {
  DrawAlong(painter, points, local ? GetNode()->World() : Affine{}, paint);
}

}  // namespace pyre
