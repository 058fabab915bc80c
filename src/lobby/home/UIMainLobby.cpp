/*
 * Fills the home page from saved data and keeps it current through events. Bind collects the views
 * and registers the click handlers; OnStart subscribes to the events, numbers the team slots and
 * draws everything except the team, which InitDragonMain draws. Name, picture, VIP standing,
 * quests and language each have a handler that redraws only what they affect. The deal buttons are
 * switched from outside: the pack type picks the button by its position in a list, and ShowDeal
 * turns it on and hands it the pack.
 */
#include "lobby/home/UIMainLobby.h"

#include "engine/data/Localization.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/PictureCache.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/DragonLobbyController.h"
#include "lobby/LobbyController.h"
#include "lobby/home/DealButtons.h"
#include "lobby/home/HomeStage.h"

namespace pyre {
namespace {

// True when a running quest has reached its amount or the current chest has enough experience.
// With an amount of 5, progress of 5 counts and 4 does not; either condition alone is enough.
bool HasQuestReward() {
  const DataQuests& quests = Tables().dataQuests;
  const auto isComplete = [&quests](int id) {
    return PlayerDataManager::GetProcessQuest(static_cast<TypeQuest>(id)) >= quests.listDataQuests.at(id).amount;
  };
  return std::ranges::any_of(RunningProfile().listIdCurrentQuest, isComplete) ||
         PlayerDataManager::GetExpChest() >= quests.dataRewardChests.at(PlayerDataManager::GetCurrentChest()).exp;
}

void ShowDeal(ElementBtnLimitedDeal& button, IdPack id, int slot) {
  button.SetActive(true);
  button.Init(id, slot);
}

}  // namespace

PYRE_BEHAVIOUR(UIMainLobby);

void UIMainLobby::Bind(Fields& fields) {
  fields.Required("stage", stage);
  fields.Required("dragon", dragon);
  // The loops over kTeamSlotCount index this list directly, so a different size must be caught
  // here.
  fields.Expect(dragon.size() == kTeamSlotCount, "there must be a view for each team slot");
  fields.Required("btnPlay", btnPlay);
  fields.Required("txtNextLevel", txtNextLevel);
  fields.Required("btn7dayLogin", btn7dayLogin);
  fields.Required("gNotiQuest", gNotiQuest);
  fields.Required("gNotiDailyGift", gNotiDailyGift);
  fields.Required("gNoti7Day", gNoti7Day);
  fields.Required("gOpenWS", gOpenWS);
  fields.Required("gCloseWS", gCloseWS);
  fields.Required("txtLevelUnlockWS", txtLevelUnlockWS);
  fields.Required("posGiftBox", posGiftBox);
  fields.Required("fxHalloween", fxHalloween);
  fields.Required("listObjectHallowen", listObjectHallowen);
  BindPlayer(fields);
  BindDeals(fields);
  OfferButtons();
}

void UIMainLobby::BindPlayer(Fields& fields) {
  fields.Required("txtName", txtName);
  fields.Required("imgAvatar", imgAvatar);
  fields.Required("imgIconHonor", imgIconHonor);
  fields.Required("txtVip", txtVip);
  fields.Required("iconVip", iconVip);
  fields.Required("gPremium7D", gPremium7D);
  fields.Required("gPremium30D", gPremium30D);
}

void UIMainLobby::BindDeals(Fields& fields) {
  fields.Required("listBtnLimitedDeals", listBtnLimitedDeals);
  fields.Required("listBtnEventDeals", listBtnEventDeals);
  fields.Required("listBtnBigSaleSpecialEvents", listBtnBigSaleSpecialEvents);
  fields.Required("transSaleLeft", transSaleLeft);
  fields.Required("transSaleRight", transSaleRight);
}

void UIMainLobby::OfferButtons() {
  // The handler outlives this function, so it keeps its own copy of the action. The click sound
  // follows the opening; buttons registered with plain Offer below play none from here.
  const auto offerWithClick = [this](const char* name, Action open) {
    Offer(name, [open](int) {
      open();
      SoundManager::Instance()->PlaySoundButton();
    });
  };
  offerWithClick("OnClickBtnPlay", [] { Lobby().OpenUISelectLevelMap(); });
  offerWithClick("OnClickBtnPlayWS", [] { LobbyModes().OpenUiBattleMode(); });
  offerWithClick("OnClickBtnHonor", [] { Lobby().OpenPopupHonor(); });
  offerWithClick("OnClickProfile", [] { Lobby().OpenPopupProfile(); });
  offerWithClick("OnClickBtnDailyGift", [] { Lobby().OpenPopupDailyGift(); });
  offerWithClick("OnClickBtn7DayLogin", [] { Lobby().OpenPopup7DayLogin(); });
  offerWithClick("OnClickBtnSetting", [] { Lobby().OpenPopupSetting(); });
  offerWithClick("OnClickBtnPetLeft", [] { Lobby().OpenTapSelectPet(); });
  offerWithClick("OnClickBtnPetRight", [] { Lobby().OpenTapSelectPet(); });
  offerWithClick("OnClickBtnRune", [] { Lobby().OpenTapSelectRS(); });
  Offer("OnClickBtnQuest", [](int) { Lobby().OpenPopupQuest(); });
  Offer("OnCLickVip", [](int) { Lobby().OpenUIVip(); });
  Offer("OnClickOpenShopIOSReivew", [](int) { Lobby().OpenShopIosReview(); });
  Offer("OnClickBtnPackLeft", [](int) { Lobby().OpenPopupPack(IdPack::STARTER_PACK); });
}

void UIMainLobby::OnStart() {
  Lobby().actionUpdateLanguage.Add(this, &UIMainLobby::ActionUpdateLanguage);
  EventManager& events = EventManager::Instance();
  events.AddListener(this, &UIMainLobby::SetAvatarFB);
  events.AddListener(this, &UIMainLobby::SetName);
  events.AddListener<EventUPVIP>(this, [this](const EventUPVIP&) { InitInfoVip(); });
  events.AddListener<EventUpdateUiQuest>(this, [this](const EventUpdateUiQuest&) { CheckNotiQuest(); });

  // Until it is numbered, each slot holds index 0 and would answer clicks as the first one.
  for (int slot = 0; slot < kTeamSlotCount; ++slot) dragon[slot]->InitInfo(slot);
  ShowHonor();
  ShowName();
  FetchAvatar();
  InitInfoVip();
  ShowLevels();
  CheckNotiQuest();
  ActivePremium7D();
  ActivePremium30D();
  const bool isSeason = ZentorRemoteConfig::GetBoolConfig("Show_UI_Lobby_Halloween", false);
  for (const auto& decoration : listObjectHallowen) decoration->SetActive(isSeason);
}

void UIMainLobby::InitDragonMain() {
  // Hiding comes first, because afterwards it would also hide the models that the slots and the
  // stage have just placed.
  Lobby().dragonLobbyController()->HideAllDragon();
  for (int slot = 0; slot < kTeamSlotCount; ++slot) {
    // An empty slot yields a negative type, which InitDragon takes as nothing to show;
    // UpdateLayout then decides whether lock or plus sign appears.
    dragon[slot]->InitDragon(PlayerDataManager::GetDragonChosenBySlot(slot));
    dragon[slot]->UpdateLayout(slot);
  }
  stage->ShowLeader();
}

void UIMainLobby::ShowMain(bool isShow) {
  // Only the node that carries each slot's model is switched; the slot's lock, plus sign and badge
  // are not touched by this call.
  for (const auto& slot : dragon) slot->posDragon->SetActive(isShow);
}

void UIMainLobby::CheckNotiQuest() {
  // The profile's quest data is prepared before HasQuestReward walks its list of running quests.
  RunningProfile().InitDataQuestStart();
  gNotiQuest->SetActive(HasQuestReward());
}

void UIMainLobby::ActivePremium7D() { gPremium7D->SetActive(PlayerDataManager::GetPurchaseSuccess7D()); }

void UIMainLobby::ActivePremium30D() { gPremium30D->SetActive(PlayerDataManager::GetPurchaseSuccess30D()); }

void UIMainLobby::ShowHonor() {
  // A negative cached rank counts as 0, so -1 shows the icon of the first honor entry. The rank
  // finds the entry, and the entry's idIcon finds the picture.
  const int rank = std::max(RunningProfile().rankHonorCache, 0);
  Tables().dataUILobby.iconHonorOn.at(Tables().honorConfig.listHonor.at(rank).idIcon).ShowOn(*imgIconHonor);
}

void UIMainLobby::ShowName() {
  const std::string name = PlayerDataManager::GetUserName();
  // A player who has not set a name is shown under the default one.
  txtName->SetText(name.empty() ? PlayerDataManager::GetUserNameDefault() : name);
}

// The picture may arrive after OnStart has finished, so the current avatar stays until then, and
// stays for good when no address is saved. The address is captured by value because it also names
// the picture in the catalog; the profile keeps the resulting sprite for use elsewhere.
void UIMainLobby::FetchAvatar() {
  const std::string address = PlayerDataManager::GetAvaFbLink();
  if (address.empty()) return;
  Helper::DownloadOrCache(address).Subscribe(this, [this, address](const Picture& picture) {
    RunningProfile().UserProfilePicture = Service<ArtCatalog>().AddPicture(address, picture);
    imgAvatar->SetSprite(RunningProfile().UserProfilePicture);
  });
}

void UIMainLobby::InitInfoVip() {
  const int vip = PlayerDataManager::GetVip();
  txtVip->SetText(Localize("lb_VIP", vip));
  Tables().dataUILobby.GetIconVip(vip).ShowOn(*iconVip);
}

void UIMainLobby::ShowLevels() {
  txtNextLevel->SetText(Localize("tit_level", PlayerDataManager::GetLevelReached()));
  txtLevelUnlockWS->SetText(Localize("tit_level", WorldScoreUnlockLevel()));
  // Exactly one of the two nodes is on, and the level needed is written in either case.
  gOpenWS->SetActive(IsWorldScoreUnlocked());
  gCloseWS->SetActive(!IsWorldScoreUnlocked());
}

void UIMainLobby::SetAvatarFB(const EventAvatarFB& event) {
  // An event without a picture keeps the present avatar, but the name is read again from the saved
  // data all the same.
  if (event.avatarFB) imgAvatar->SetSprite(event.avatarFB);
  ShowName();
}

// The text comes straight from the event, without the fallback that ShowName applies to an empty
// name.
void UIMainLobby::SetName(const EventTextUserName& event) { txtName->SetText(event.str); }

// Texts are written once and do not follow the language by themselves, so each localized one is
// written again. InitDragonMain is included for the slot levels and the leader's name.
void UIMainLobby::ActionUpdateLanguage() {
  ShowLevels();
  InitInfoVip();
  InitDragonMain();
}

void UIMainLobby::ActiveBtnLimitedDeal(TypePackLimitedDeal type, IdPack id, int currentSlot, bool isPosLeft) {
  // All are hidden first, the requested one included, so whichever was on before, only the one
  // that ShowDeal turns on remains.
  for (const auto& other : listBtnLimitedDeals) other->SetActive(false);
  ElementBtnLimitedDeal& button = *listBtnLimitedDeals.at(ToInt(type));
  // Each type has a single button, so it is moved to the side wanted this time instead of having a
  // copy on both.
  button.GetNode()->SetParent(isPosLeft ? transSaleLeft : transSaleRight, false);
  ShowDeal(button, id, currentSlot);
}

void UIMainLobby::DisableBtnLimitedDeal(TypePackLimitedDeal type) {
  listBtnLimitedDeals.at(ToInt(type))->SetActive(false);
}

void UIMainLobby::ActiveBtnEventDeal(TypePackEventDeal type, IdPack id) {
  // Other event deals are left as they are, so several can show together, unlike the limited ones.
  // The slot constant is what the button later records as bought.
  ShowDeal(*listBtnEventDeals.at(ToInt(type)), id, ElementBtnLimitedDeal::kEventSlot);
}

void UIMainLobby::DisableBtnEventDeal(TypePackEventDeal type) { listBtnEventDeals.at(ToInt(type))->SetActive(false); }

void UIMainLobby::ActiveBtnBigSaleSpecialEvent(TypePackBigSaleDeal type, IdPack id) {
  // Works like the event deals, with a slot constant of its own that keeps the two apart from each
  // other and from the rotation's slots.
  ShowDeal(*listBtnBigSaleSpecialEvents.at(ToInt(type)), id, ElementBtnLimitedDeal::kSeasonalSlot);
}

void UIMainLobby::DisableBtnBigSaleSpecialEvent(TypePackBigSaleDeal type) {
  listBtnBigSaleSpecialEvents.at(ToInt(type))->SetActive(false);
}

}  // namespace pyre
