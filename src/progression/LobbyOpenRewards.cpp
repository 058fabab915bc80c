/*
 * Opens the lobby's popups for gifts, quests and standing. The gift popups are prepared in a fixed
 * order: the claim action if there is one, then the contents, then Show. OpenPopupGift and
 * OpenPopupInfo return without opening anything when there is nothing to present, and the caller
 * is not told.
 */
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/home/UIMainLobby.h"
#include "progression/gifts/GiftBox.h"
#include "progression/gifts/OfflineRewardController.h"
#include "progression/gifts/PopupInfo.h"
#include "progression/gifts/PopupReceiveGift.h"
#include "progression/gifts/PopupReceiveGiftPack.h"
#include "progression/gifts/PopupReward.h"
#include "progression/quests/QuestController.h"
#include "progression/standing/UIHonor.h"
#include "progression/standing/UIVip.h"

namespace pyre {

void LobbyController::BindRewards(Fields& fields) {
  fields.Required("offlineRewardController", offlineRewardController);
}

// Reads the box's place from uiMainLobby, so the main lobby has to be set before this is called.
void LobbyController::PlaceGiftBox() { GiftBox::Instance()->SetAnchor(GiftBoxStation::Home, uiMainLobby->posGiftBox); }

void LobbyController::CheckOfflineReward() { offlineRewardController->GetRewardOffline(); }

void LobbyController::OpenPopupGift(const GiftList& listDataGift, const std::string& placement, int constraintCount,
                                    Action actionClaim, bool isSaveGift, const std::string& strTit,
                                    const std::string& strContent) {
  // With an empty list the method ends here, and actionClaim is dropped without being called. A
  // caller that continues its flow from the claim must handle that case itself.
  if (listDataGift.empty()) return;
  auto& popup = OpenFresh<PopupReceiveGift>(PathPrefabs::POPUP_RECEIVE_GIFT, popupTranform2);
  // The action is in place before InitGift and Show run. It can be moved because the parameter is
  // not used again, while the callbacks of the cached popups below copy theirs.
  popup.actionClaim = std::move(actionClaim);
  popup.InitGift(listDataGift, constraintCount, placement, isSaveGift, strTit, strContent);
  popup.Show(true, false);
}

void LobbyController::OpenPopupGiftRankingWS(const GiftList& listDataGift, int rank, int season,
                                             const std::string& placement, int constraintCount, Action actionClaim) {
  SoundManager::Instance()->PlaySoundUpgrade();
  OpenCached(popupReceiveGiftRankingWS, PathPrefabs::POPUP_RECEIVE_RANKING_REWARD_WS, popupTranform2,
             [=](PopupReceiveRewardRankingWS& popup) {
               popup.actionClaim = actionClaim;
               popup.InitGift(listDataGift, constraintCount, placement, true);
               // Rank and season are set after the gifts but before Show, so the popup is complete
               // when it appears.
               popup.SetLayoutRank(rank, season);
               popup.Show(true, false);
             });
}

void LobbyController::OpenPopupReward(const GiftList& listDataGift) {
  OpenCached(popupReward, PathPrefabs::POPUP_REWARD, popupTranform2, [=](PopupReward& popup) {
    popup.InitGift(listDataGift);
    popup.Show(true, false);
  });
}

void LobbyController::OpenPopupInfo(TypeGift type, bool isHideBG) {
  // The UI table decides per gift type whether there is anything to explain; a type with
  // isShowInfo off gets no popup.
  if (!Tables().dataUI.GetInfoGift(type).isShowInfo) return;
  OpenCached(popupInfo, PathPrefabs::POPUP_INFO, popupTranform2, [=](PopupInfo& popup) {
    popup.SetInfo(type, isHideBG);
    popup.Show(true, false);
  });
}

void LobbyController::OpenPopupGiftPack(IdPack idPack, Action actClaim) {
  SoundManager::Instance()->PlaySoundUpgrade();
  OpenCached(popupReceiveGiftPack, PathPrefabs::POPUP_RECEIVE_GIFT_PACK, popupTranform1,
             [=](PopupReceiveGiftPack& popup) {
               popup.actionClaim = actClaim;
               // Only the pack's id is handed over, so the popup has to find the contents itself.
               popup.InitGift(idPack);
               popup.Show(true, false);
             });
}

void LobbyController::OpenPopupQuest() {
  // UIDailyGift::Grant also reads uiQuest to mark the daily reward as claimed, and tests it first
  // because the quest screen may not have been opened yet.
  OpenCached(uiQuest, PathPrefabs::POPUP_UI_QUEST, bodyTranform, [](UICanvas& screen) { ShowFullScreen(screen); });
}

void LobbyController::OnpenUIReplaceQuest(int idQuestReplace) {
  OpenCached(popupReplceQuest, PathPrefabs::POPUP_REPLACE_QUEST, popupTranform1, [=](PopupReplaceQuest& popup) {
    popup.SetInfo(idQuestReplace);
    popup.Show(true, false);
  });
}

void LobbyController::OpenPopupHonor() {
  OpenCached(uiHonor, PathPrefabs::POPUP_HONOR, popupTranform1, [](UICanvas& popup) { popup.Show(true, false); });
}

void LobbyController::OpenUIVip() {
  OpenCached(uiVip, PathPrefabs::UI_VIP, bodyTranform, [](UIVip& screen) {
    ShowFullScreen(screen);
    // The data is filled in after the screen is shown, the other way round from the gift popups
    // above.
    screen.InitData();
  });
}

// Nothing is set up here because CalendarScreen::OnCreate shows the popup and fills in its days.
void LobbyController::OpenPopupDailyGift() { OpenFresh(PathPrefabs::POPUP_DAILYGIFT, popupTranform1); }

void LobbyController::OpenPopup7DayLogin() { OpenFresh(PathPrefabs::POPUP_7DayReward, popupTranform2); }

}  // namespace pyre
