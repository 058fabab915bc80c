/*
 * Reads a particle system's settings from its content fields, then checks the few values that the
 * simulation cannot do without. Keys that are left out keep the defaults of the struct.
 */
#include "engine/render/effects/ParticleRecipe.h"

#include "engine/render/ArtCatalog.h"

namespace pyre {

void ParticleRecipe::Bind(Fields& fields) {
  fields.Required("art", sprites);
  fields.Optional("flipBook", flipBook);

  fields.Optional("playOnEnable", playOnEnable);
  fields.Optional("loop", loop);
  fields.Optional("prewarm", prewarm);
  fields.Optional("delay", delay);
  fields.Optional("duration", duration);
  fields.Optional("burst", burst);
  fields.Optional("rate", rate);
  fields.Optional("ratePerUnit", ratePerUnit);
  // At the limit new particles are dropped, not put off until there is room.
  fields.Optional("limit", limit);
  fields.Optional("ending", ending);

  fields.Optional("radius", radius);
  fields.Optional("box", box);
  fields.Optional("heading", heading);
  // Centred on the heading: 90 with an arc of 60 sends particles out between 60 and 120.
  fields.Optional("arc", arc);
  fields.Optional("even", even);

  fields.Optional("lifetime", lifetime);
  fields.Optional("speed", speed);
  // Left at 0, each particle takes the authored width of its sprite.
  fields.Optional("size", size);
  fields.Optional("angle", angle);
  fields.Optional("spin", spin);
  fields.Optional("colors", colors);

  fields.Optional("gravity", gravity);
  fields.Optional("drag", drag);
  fields.Optional("sway", sway);
  fields.Optional("alignToMotion", alignToMotion);
  fields.Optional("stretch", stretch);
  fields.Optional("aspect", aspect);
  fields.Optional("sizeOverLife", sizeOverLife);
  fields.Optional("alphaOverLife", alphaOverLife);
  fields.Optional("colorOverLife", colorOverLife);

  fields.Optional("local", local);
  fields.Optional("realTime", realTime);
  fields.Optional("affectsPlay", affectsPlay);

  fields.Expect(!sprites.empty(), "'art' names no sprite");
  // Age is divided by lifetime to read the ramps, and a looping clock goes back by one duration
  // each round, so neither may be 0.
  fields.Expect(duration > 0 && lifetime.least > 0, "'duration' and 'lifetime' must be above 0");
}

}  // namespace pyre
