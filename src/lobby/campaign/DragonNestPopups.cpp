/*
 * Fills the two popups for a team slot that is still locked: one shows honor progress and sells
 * the slot for gems, the other names the slot to open first. The shared base keeps the slot's
 * index and picture, so SetInfo must run before the popup is used.
 */
#include "lobby/campaign/DragonNestPopups.h"

#include "engine/data/Localization.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "online/analytics/AnalyticsNames.h"
#include "progression/widgets/PriceButton.h"

namespace pyre {

PYRE_BEHAVIOUR(PopupUnlockDragonNest);
PYRE_BEHAVIOUR(PopupCheckUnlockDragonNest);

void DragonNestPopup::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("spriteSlot", spriteSlot);
  fields.Required("imgIcon", imgIcon);
  // Checked at binding because SetInfo looks up the picture by slot, and a shorter list would
  // throw there.
  fields.Expect(spriteSlot.size() == kTeamSlotCount, "each team slot needs a picture");
}

void DragonNestPopup::SetInfo(int slot) {
  indexDragonNest = slot;
  imgIcon->SetSprite(spriteSlot.at(slot));
}

void PopupUnlockDragonNest::Bind(Fields& fields) {
  DragonNestPopup::Bind(fields);
  fields.Required("btnUnlock", btnUnlock);
  fields.Required("txtReqiure", txtReqiure);
  fields.Required("imgProgress", imgProgress);
  Offer("OnClickUnlock", &PopupUnlockDragonNest::OnClickUnlock);
}

void PopupUnlockDragonNest::SetInfo(int slot) {
  DragonNestPopup::SetInfo(slot);
  const HonorConfig& ladder = Tables().honorConfig;
  const int honor = RunningProfile().honorCache;
  const int needed = ladder.GetHonorUnlockDragonNest(slot);
  txtReqiure->SetText(FormatShown("{0}/{1}", honor, needed));
  // The casts keep the fraction: 150 of 600 honor fills 0.25 of the bar, where integer division
  // would give 0.
  imgProgress->SetFill(static_cast<float>(honor) / static_cast<float>(needed));
  btnUnlock->SetPrice({TypeMoney::Diamond, ladder.GetGemUnlockDragonNest(slot)});
}

void PopupUnlockDragonNest::OnClickUnlock() {
  OnBackPressed();
  // The slot opens only if Pay succeeds; honor isn't checked here, as gems are the other way to
  // open it.
  if (btnUnlock->Pay(Analytics::unlock_Slot_Dradron)) PlayerDataManager::SetUnlockDragonNest(indexDragonNest, true);
}

void PopupCheckUnlockDragonNest::Bind(Fields& fields) {
  DragonNestPopup::Bind(fields);
  fields.Required("txtMessage", txtMessage);
}

void PopupCheckUnlockDragonNest::SetInfo(int slot) {
  DragonNestPopup::SetInfo(slot);
  // The player counts slots from 1, so this number names the slot before.
  txtMessage->SetText(Localize("lb_Unlock_DragonNest_Pre", slot));
}

}  // namespace pyre
