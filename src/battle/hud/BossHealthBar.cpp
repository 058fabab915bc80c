#include "battle/hud/BossHealthBar.h"

#include "battle/hud/ElementHp.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/events/GameEvents.h"

namespace pyre {

PYRE_BEHAVIOUR(BossHealthBar);

void BossHealthBar::Bind(Fields& fields) {
  fields.Required("bar", bar);
  fields.Required("txtName", txtName);
  fields.Required("txtSegments", txtSegments);
  fields.Required("gPhase", gPhase);
  fields.Required("txtPhase", txtPhase);
}

void BossHealthBar::OnCreate() {
  EventManager::Instance().AddListener(this, &BossHealthBar::OnBossHealth);
  GetNode()->SetActive(false);
}

void BossHealthBar::OnBossHealth(const EventBossHealth& event) {
  if (event.isDead) {
    isDown = true;
    return GetNode()->SetActive(false);
  }
  const bool isSameBoss = event.nameKey == nameKey;
  // Another segment, or the same boss back in a new form after its last one fell.
  const bool fillsAgain = isSameBoss && (event.segmentsLeft < segmentsLeft || isDown);
  if (!isSameBoss) {
    nameKey = event.nameKey;
    phase = 1;
    txtName->SetKey(nameKey);
  }
  isDown = false;
  segmentsLeft = event.segmentsLeft;
  txtSegments->SetActive(segmentsLeft > 1);
  txtSegments->SetText(Localize("lb_boss_segments", segmentsLeft));
  GetNode()->SetActive(true);
  if (fillsAgain) {
    ++phase;
    bar->Init();
    ShowPhase();
  }
  bar->UpdateHp(event.ratio);
}

void BossHealthBar::ShowPhase() {
  txtPhase->SetText(Localize("lb_boss_phase", phase));
  // Switched off and on, so that it plays its entrance again.
  gPhase->SetActive(false);
  gPhase->SetActive(true);
}

}  // namespace pyre
