/*
 * Opens the battle's screens and popups by resource path. Full screens go through OpenScreen,
 * which puts them under the HUD's body, and popups through OpenPopup, which uses the layer above
 * it; both end in Load. Load passes GameManager the entry kept for the path and a callback, which
 * stores the instance in `loaded` and then runs the step that fills and shows it. Both parents
 * come from uiMain, so it must be bound before anything is opened.
 */
#include "battle/hud/UiIngameController.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/screens/BattleUiHooks.h"
#include "foundation/managers/GameManager.h"
#include "foundation/rules/ChestRules.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/screens/PathPrefabs.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

constexpr int kChestColumns = 5;

/// The offer popup of a run of packs.
struct PackPopup {
  IdPack first;
  IdPack last;
  const char* path;
};

// Each row is a range of IdPack values with both ends included, so the order of the enum decides
// which popup a pack gets. A pack outside these ranges opens nothing.
constexpr PackPopup kPackPopups[] = {
    {IdPack::STARTER_PACK, IdPack::STARTER_PACK, PathPrefabs::POPUP_STARTER_PACK},
    {IdPack::SUPPLY_PACK_X2_COIN, IdPack::SUPPLY_PACK_X4_GEM, PathPrefabs::POPUP_SUPPLY_PACK},
    {IdPack::FRAGMENT_PACK_X2_COIN, IdPack::FRAGMENT_PACK_X4_GEM, PathPrefabs::POPUP_FRAGMENT_PACK},
    {IdPack::DRAGON_PACK_X2_COIN_R5, IdPack::DRAGON_PACK_X4_GEM_R5, PathPrefabs::POPUP_DRAGON_PACK_5},
    {IdPack::ROYAL_GOLD_PACK_X2, IdPack::ROYAL_GOLD_PACK_X5, PathPrefabs::POPUP_ROYAL_GOLD_PACK},
    {IdPack::BIG_SALE_GEM_1, IdPack::BIG_SALE_GEM_3, PathPrefabs::POPUP_BIG_SALE_GEM},
    {IdPack::BIG_SALE_HALLOWEEN, IdPack::BIG_SALE_HALLOWEEN, PathPrefabs::POPUP_BIG_SALE_HALLOWEEN},
};

}  // namespace

PYRE_BEHAVIOUR(UiIngameController);

void UiIngameController::Bind(Fields& fields) {
  BindOrOwn(fields, "uiMain", uiMain);
  fields.Required("uiPvpIngame1vs1", uiPvpIngame1vs1);
}

void UiIngameController::Init() {
  uiMain->Init();
  uiPvpIngame1vs1->SetActive(GameController::Mode() == GameMode::PVP);
}

void UiIngameController::OpenUiPause() { OpenScreen("00 UI/Ingame/UiPause"); }

void UiIngameController::OpenUiUiResqawn() { OpenScreen("00 UI/Ingame/UiResqawn"); }

void UiIngameController::OpenUiUiVictory() { OpenScreen("00 UI/Ingame/UiVictory"); }

void UiIngameController::OpenUiUiLose() { OpenScreen("00 UI/Ingame/UiLose"); }

void UiIngameController::OpenUiUiLoseEndless() { OpenScreen("00 UI/Ingame/UiLoseEndless"); }

void UiIngameController::OpenUiVictoryBossMode() { OpenScreen("00 UI/Ingame/UiVictoryBossMode"); }

void UiIngameController::OpenUiUiLoseBossMode() { OpenScreen("00 UI/Ingame/UiLoseBossMode"); }

void UiIngameController::OpenUIEndgameWS() { OpenScreen("00 UI/03 WS/01_UI_WS_Ingame/UIEndGameWS"); }

void UiIngameController::OpenPopupGift(GiftList listDataGift, std::string placement, int constraintCount) {
  SoundManager::Instance()->PlaySoundUpgrade();
  // The lambda holds its own copies of the gifts, the placement and the column count, because it
  // may run frames after this method has returned.
  OpenPopup(PathPrefabs::POPUP_RECEIVE_GIFT, [=](UICanvas& popup) {
    Hooks<BattleGiftHooks>().InitGift(popup, listDataGift, constraintCount, placement);
    popup.Show(true, false);
  });
}

void UiIngameController::OpenPopupInfo(TypeGift type, bool isHideBG) {
  if (!Tables().dataUI.GetInfoGift(type).isShowInfo) return;
  OpenPopup(PathPrefabs::POPUP_INFO, [=](UICanvas& popup) {
    Hooks<BattleGiftHooks>().SetInfo(popup, type, isHideBG);
    popup.Show(true, true);
  });
}

void UiIngameController::OpenPopupPack(IdPack idPack, Action actionSuccess) {
  // Only the starter pack has to pass this check; the others depend on the table alone.
  if (idPack == IdPack::STARTER_PACK && !Helper::IsCanShowPack(idPack)) return;
  for (const auto& [first, last, path] : kPackPopups) {
    // The loop does not stop at a match, so the ranges must stay disjoint, or one pack would open
    // two popups.
    if (idPack < first || idPack > last) continue;
    OpenPopup(path, [=](UICanvas& popup) {
      popup.Show(true, false);
      Hooks<BattleShopHooks>().InitPack(popup, idPack, actionSuccess);
    });
  }
}

void UiIngameController::OpenPopupGiftPack(IdPack idPack, Action actClaim) {
  SoundManager::Instance()->PlaySoundUpgrade();
  OpenPopup(PathPrefabs::POPUP_RECEIVE_GIFT_PACK, [=](UICanvas& popup) {
    Hooks<BattleGiftHooks>().InitGiftPack(popup, idPack, actClaim);
    popup.Show(true, false);
  });
}

void UiIngameController::OpenRewardsChest(int amountRS, int amountPet, int amountDragon, int amountKing) {
  const GiftList merged = Helper::MergeChestGifts(amountRS, amountPet, amountDragon, amountKing);
  // When the merge is empty, neither the popup nor its sound is started.
  if (!merged.empty()) OpenPopupGift(Helper::DrawChestGifts(merged), "chest_mode", kChestColumns);
}

void UiIngameController::OpenScreen(const std::string& path) {
  Load(path, uiMain->GetTranfParentBody(), [](UICanvas& screen) { screen.Show(true, true); });
}

void UiIngameController::OpenPopup(const std::string& path, Opening open) {
  Load(path, uiMain->GetTranfParentBodyTop(), std::move(open));
}

void UiIngameController::Load(const std::string& path, Node* parent, Opening open) {
  const auto keepAndOpen = [this, path, open = std::move(open)](UICanvas* screen) {
    // Stored before the opening step runs, so a later call for this path finds the instance.
    loaded[path] = screen;
    open(*screen);
  };
  // For a path that is new, `loaded[path]` adds an empty entry and passes that; afterwards it
  // passes the stored instance.
  GameManager::Instance()->GetInstanceAsync(loaded[path], keepAndOpen, path, parent);
}

}  // namespace pyre
