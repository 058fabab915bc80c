/*
 * Flips a node on and off each time the set interval has passed.
 */
#include "foundation/util/OnOffObject.h"

namespace pyre {

PYRE_BEHAVIOUR(OnOffObject);

void OnOffObject::Bind(Fields& fields) {
  fields.Required("obj", obj);
  fields.Optional("time", time);
}

void OnOffObject::OnFrame() {
  tmp += Time::Delta();
  if (tmp >= time) Switch(!isACtive);
}

void OnOffObject::Switch(bool on) {
  // Restarting from zero drops any overshoot, so phases may run slightly long.
  tmp = 0;
  isACtive = on;
  if (obj) obj->SetActive(on);
}

}  // namespace pyre
