/*
 * Grants packs and sees to it that their contents are shown. Buy stores the screen's handler and
 * starts the grant, which adds VIP points, saves each reward, records a pass if the pack is one,
 * and then runs the handler, all within the same call. A pack that no screen waits for is listed
 * here instead, if the lobby exists. Chests are put into storage during the grant and opened after
 * the player closes the list of contents.
 */
#include "shop/packs/IapController.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiIngameController.h"
#include "engine/core/Clock.h"
#include "engine/scene/Timers.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/RewardRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "foundation/save/StoredChests.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/home/UIMainLobby.h"
#include "online/analytics/Analytics.h"
#include "progression/gifts/Gifting.h"
#include "shop/UITopLobby.h"
#include "shop/packs/PackRules.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

// A pack with a `vippoint` of 5 adds 50 points.
constexpr int kVipPointsPerUnit = 10;

bool IsPass(IdPack id) { return id == IdPack::PREMIUM_7DAY || id == IdPack::PREMIUM_30DAY; }

// Expects one of the two passes; anything but the 7-day one is recorded as the 30-day one. The
// claim time equals the purchase time and the count starts at 1, so the first day goes with the
// purchase.
void RecordPass(IdPack pass) {
  const std::string now = Clock::ResistantNow().ToString();
  if (pass == IdPack::PREMIUM_7DAY) {
    Save::SetPurchaseSuccess7D(true);
    Save::SetTimePurchasePremium7D(now);
    Save::SetTimeClaimRewardPremium7D(now);
    Save::SetCountPremium7D(1);
  } else {
    Save::SetPurchaseSuccess30D(true);
    Save::SetTimePurchasePremium30D(now);
    Save::SetTimeClaimRewardPremium30D(now);
    Save::SetCountPremium30D(1);
  }
}

}  // namespace

PYRE_BEHAVIOUR(IapController);

void IapController::Buy(IdPack id, SuccessHandler onObtained) {
  const Ref<IapController> controller = Instance();
  // Must be stored before ObtainPack, which looks for it and runs it before returning.
  controller->eventPurchaseSuccess = std::move(onObtained);
  controller->ObtainPack(id);
  SoundManager::Instance()->PlaySoundButton();
}

void IapController::ObtainPack(IdPack id) {
  // Marks the pack as awaited. A direct call to SetItemBuySuccessed skips this mark, and the
  // pack's contents are then shown from here.
  idPackCurrent = id;
  SetItemBuySuccessed(id);
}

void IapController::SetItemBuySuccessed(IdPack idPack) {
  const auto& packs = Tables().iapConfig.dictInfoPackage;
  // A pack that the table doesn't list grants nothing and runs no handler.
  if (!packs.contains(idPack)) return;
  const InfoPackage& pack = packs.at(idPack);
  Guard(this, [&] { Save::SetVipPoint(SaturatingAdd(Save::GetVipPoint(), pack.vippoint * kVipPointsPerUnit)); });
  // Emptied before the loop, so that Granted() describes the latest pack alone.
  granted.clear();
  for (const DataElementGift& reward : pack.listRewardPack) SetRewardPurchase(reward, "iap");
  CheckPack(idPack);

  const bool isAwaited = eventPurchaseSuccess && idPack == idPackCurrent;
  if (!isAwaited) return CheckPackagePurchased(idPack);
  // Cleared before the handler runs, since the handler may buy another pack and set this anew.
  idPackCurrent = IdPack::NONE;
  // A copy, because a purchase made inside the handler replaces the member, which would destroy
  // the function while it runs.
  const SuccessHandler onObtained = eventPurchaseSuccess;
  onObtained(idPack, true);
}

void IapController::SetRewardPurchase(DataElementGift reward, const std::string& analytic) {
  reward = AsOffered(reward);
  // Random gifts are settled before the entry is recorded, so that the list and the save hold the
  // same result.
  reward.type = Helper::ResolveRandomGift(reward.type);
  granted.push_back(reward);

  if (IsChest(reward.type)) return StoredChests::Add({reward});
  if (reward.type == TypeGift::Feather) return Save::SetNumberFeather(reward.amount);
  // A pass ignores changes of energy, so this is put by for when it ends.
  if (reward.type == TypeGift::Energy && Save::CheckUnlimitedMeat()) {
    return Save::SetEnergy(SaturatingAdd(Save::GetEnergy(), reward.amount));
  }
  Helper::SaveGift(reward.amount, reward.type, analytic, true);
  const auto unit = WholeUnitOf(reward.type);
  if (unit && unit->kind == TAB_DRAGON::DRAGON) Analytics::LogBuyDragonByIAP(Tables().NameOf(*unit));
}

void IapController::CheckPack(IdPack idPack) {
  if (!IsPass(idPack)) return;
  RecordPass(idPack);
  // Fills energy up without ever lowering it: with a maximum of 60, 20 becomes 60 and 90 stays 90.
  Save::SetEnergy(std::max(Save::GetEnergy(), RunningProfile().GetEnergyMax()));
  if (!LobbyController::Instantiated()) return;
  Lobby().uiMainLobby->ActivePremium7D();
  Lobby().uiMainLobby->ActivePremium30D();
  Lobby().uiTopLobby->CheckUnlimitedMeat();
}

/// Outside the lobby nothing is shown, and the chests open when the lobby next starts.
void IapController::CheckPackagePurchased(IdPack id) const {
  if (!LobbyController::Instantiated()) return;
  Save::Instance()->actionUITop(ToInt(TypeMoveItem::Coin));
  if (IsPass(id)) return ShowFirstPayment();
  ShowContents(id);
}

bool IapController::CheckHaveChestReward(IdPack id) {
  return std::ranges::any_of(ContentsOf(id), IsChest, &DataElementGift::type);
}

void IapController::ShowContents(IdPack id, Action onClaim) {
  const Action claim = [id, onClaim = std::move(onClaim)] {
    // The timer belongs to this controller and not to the popup that listed the pack, which may
    // close meanwhile.
    if (CheckHaveChestReward(id)) Timers::After(Instance(), kPauseBeforeChests, ShowOpenChest, TimeBase::Real);
    if (onClaim) onClaim();
  };
  if (LobbyController::Instantiated()) {
    Lobby().OpenPopupGiftPack(id, claim);
  } else {
    Battle().uiIngame->OpenPopupGiftPack(id, claim);
  }
}

void IapController::ShowFirstPayment() const {
  // SetRewardPurchase has already saved these gifts, so the popup is told not to save them again.
  Lobby().OpenPopupGift(granted, "", kGiftColumns, {}, /*isSaveGift=*/false);
}

// With neither a lobby nor a battle running, the chests stay in storage.
void IapController::ShowOpenChest() {
  if (LobbyController::Instantiated()) {
    Lobby().CheckConsumeIAP();
  } else if (GameController::Instantiated()) {
    const StoredChests chests = StoredChests::Take();
    Battle().uiIngame->OpenRewardsChest(chests.rune, chests.pet, chests.dragon, chests.king);
  }
}

}  // namespace pyre
