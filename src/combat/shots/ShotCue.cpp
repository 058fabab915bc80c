/*
 * Reads both parts of a cue as optional fields.
 */
#include "combat/shots/ShotCue.h"

namespace pyre {

void ShotCue::Bind(Fields& fields) {
  fields.Optional("sound", sound);
  fields.Optional("flash", flash);
}

}  // namespace pyre
