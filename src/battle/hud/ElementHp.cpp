/*
 * Shows health as two stacked fills driven by one ratio. A change starts a quick tween on the
 * front fill and a delayed one on the pale fill, while a full ratio skips both.
 */
#include "battle/hud/ElementHp.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Ui.h"

namespace pyre {
namespace {

constexpr float kMoveSeconds = 0.2f;
constexpr float kLagSeconds = 0.4f;
constexpr float kCatchUpSeconds = 0.15f;

}  // namespace

PYRE_BEHAVIOUR(ElementHp);

void ElementHp::Bind(Fields& fields) {
  fields.Required("imgHp1", imgHp1);
  fields.Required("imgHp2", imgHp2);
}

void ElementHp::Init() {
  for (Image* bar : {imgHp1.Get(), imgHp2.Get()}) {
    // A tween still running would pull the bar away from full again.
    tween::Kill(bar);
    bar->SetFill(1);
  }
}

void ElementHp::UpdateHp(float ratio) {
  if (ratio == 1) return Init();
  tween::Fill(imgHp2, ratio, kMoveSeconds);
  // The pale fill starts after 0.4 seconds and settles at 0.55.
  tween::Fill(imgHp1, ratio, kCatchUpSeconds).SetDelay(kLagSeconds);
}

}  // namespace pyre
