/*
 * Scrolls one layer by the scenery's step and hands the same call down the chain of `bgLayer2`
 * links, which must therefore not loop back.
 */
#include "combat/SkornBackground.h"

#include "battle/scenery/SceneryHooks.h"

namespace pyre {

PYRE_BEHAVIOUR(SkornBackground);

void SkornBackground::Bind(Fields& fields) {
  ScrollingLayer::Bind(fields);
  fields.Optional("bgLayer2", bgLayer2);
}

void SkornBackground::UpdateBg() {
  Scroll(SceneryDelta());
  if (bgLayer2) bgLayer2->UpdateBg();
}

void SkornBackground::Destroy() { GetNode()->Parent()->Destroy(); }

}  // namespace pyre
