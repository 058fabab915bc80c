/*
 * Moves the node by velocity times frame time: (4, 0) over 0.5 seconds gives (2, 0).
 */
#include "engine/physics/Body.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(Body, "body", "velocity");

void Body::Bind(Fields& fields) { fields.Optional("velocity", velocity); }

void Body::OnFrame() { GetNode()->Translate(velocity * Time::Delta()); }

void Body::OnDisable() { velocity = Vec2(0); }

}  // namespace pyre
