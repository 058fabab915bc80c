/*
 * Opens and fills two popups: one that hails a new rank and hands over its gifts, and one that
 * shows a rider's record. Each opener asks GameManager for its popup, keeps the result in a
 * service, shows it and then fills it. On the rank-up, a claim plays the gift effect first and
 * runs claimAction after it, unless the gift was already received. The profile is drawn from a
 * plain PvpProfileShown, which Own gathers from the local save.
 */
#include "pvp/screens/RankUp.h"

#include <algorithm>

#include "engine/data/Localization.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ServerConfig.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/managers/GameManager.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "online/pictures/SpriteLoader.h"
#include "online/services/Context.h"
#include "pvp/PvpSprite.h"
#include "pvp/screens/RewardLadder.h"

namespace pyre {
namespace {

constexpr const char* kProfilePath = "Pvp/PVP_ProfilePopup";
constexpr int kDifficulties = 3;

// Service finds its objects by type, so each popup has a struct of its own to hold its ref.
struct RankUpKept {
  Ref<PVP_RankUp> popup;
};

struct ProfileKept {
  Ref<PvpProfileWindow> window;
};

// Levels count from 1 and the reached one is included. With two levels reached and results of 3,
// 2, 0 and 1, 0, 0 over the difficulties, the sum is 6.
int CampaignStars() {
  int stars = 0;
  for (int level = 1; level <= PlayerDataManager::GetLevelReached(); ++level) {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
      stars += PlayerDataManager::GetSuccessLevel(level, static_cast<TypeModeLevel>(difficulty));
    }
  }
  return stars;
}

}  // namespace

// -- the rank-up

void PVP_RankUp::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("claimButton", claimButton);
  fields.Required("gifts", gifts);
  fields.Required("rankImg", rankImg);
  fields.Required("rankTxt", rankTxt);
  Offer("OnClaimButtonClick", &PVP_RankUp::OnClaimButtonClick);
}

// The untaken look is set as the popup is made rather than on its first frame, so that a `SetRank` made right after
// opening keeps the look it asked for.
void PVP_RankUp::OnAwake() { gifts->setReceivedGift(false); }

// Resets the claim state along with the look, since a popup shown before may still carry a ticked
// gift or a disabled button.
void PVP_RankUp::SetRank(PVPRank newRank, bool isReceived) {
  rank = newRank;
  isReceivedGift = isReceived;
  isClaiming = false;
  const auto& tiers = ServerConfig::PvpConfig().rewardList;
  const int tier = static_cast<int>(rank);
  // A rank without a configured tier hides the gifts instead of reading past the list; the name
  // and the button are still set.
  const bool hasTier = tier >= 0 && tier < std::ssize(tiers);
  gifts->SetActive(hasTier);
  if (hasTier) gifts->SetReward(tiers[tier]);
  gifts->setReceivedGift(isReceivedGift);
  PvpSprite::Instance()->ShowRank(tier, *rankImg);
  rankTxt->SetText(RankName(rank));
  claimButton->SetInteractable(true);
}

// A rank whose rewards are not yet taken stamps them taken before the claim goes on; a claim button that did nothing
// would leave the rider no way on but the back key.
void PVP_RankUp::OnClaimButtonClick() {
  // Drops clicks while the effect runs, so that one gift cannot start it twice.
  if (isClaiming) return;
  if (isReceivedGift) {
    if (claimAction) claimAction();
    return;
  }
  isClaiming = true;
  claimButton->SetInteractable(false);
  gifts->runReceivedGiftEffect([this] {
    // The flags settle before claimAction runs, so the action finds the popup claimed, idle and
    // with a live button. A further click then takes the short way above and runs the action
    // without the effect.
    isReceivedGift = true;
    isClaiming = false;
    claimButton->SetInteractable(true);
    if (claimAction) claimAction();
  });
}

PYRE_BEHAVIOUR(PVP_RankUp);

// The callback may run after this function has returned, so it holds the rank, the flag and the
// claim by value. `kept` can be a reference because it lives in the service and not on the stack.
void OpenPvpRankUp(Node* parent, PVPRank rank, bool isReceivedGift, Action claim) {
  auto& kept = Service<RankUpKept>().popup;
  GameManager::Instance()->GetInstanceAsync<PVP_RankUp>(
      kept,
      [&kept, rank, isReceivedGift, claim = std::move(claim)](PVP_RankUp* popup) {
        kept = popup;
        // The action is static, so the latest opening replaces that of the one before.
        PVP_RankUp::claimAction = claim;
        popup->Show(true, false);
        popup->SetRank(rank, isReceivedGift);
      },
      PVP_RankUp::kSingleton.Name, parent);
}

// -- a rider's profile

PvpProfileShown PvpProfileShown::Own() {
  PvpProfileShown rider;
  rider.name = PlayerDataManager::GetUserName();
  if (rider.name.empty()) rider.name = PlayerDataManager::GetUserNameDefault();
  rider.avatarUrl = PlayerDataManager::GetAvaFbLink();
  rider.countryCode = Context::CurrentUserProfile().CountryCode;
  rider.points = PlayerDataManager::GetPvpPoint();
  rider.wins = PlayerDataManager::GetNumberWinPvp();
  rider.losses = PlayerDataManager::GetNumberLosePvp();
  rider.stars = CampaignStars();
  rider.campaignLevel = PlayerDataManager::GetLevelReached();
  for (int dragon = 0; dragon < CountOf<TypeDragon>(); ++dragon) {
    if (PlayerDataManager::GetUnlockDragon(dragon)) rider.dragons.push_back(dragon);
  }
  // Sorts by stars, then by level, both downwards; full ties keep their TypeDragon order. Dragons
  // 0 (3 stars, level 10), 1 (4 stars, level 2) and 2 (3 stars, level 12) come out as 1, 2, 0.
  // Show takes the front one as the best.
  std::ranges::stable_sort(rider.dragons, std::greater{}, [](int dragon) {
    return std::pair{PlayerDataManager::GetStarDragon(dragon), PlayerDataManager::GetLevelDragon(dragon)};
  });
  if (!rider.dragons.empty()) rider.bestStars = PlayerDataManager::GetStarDragon(rider.dragons.front());
  return rider;
}

void PVP_ProfilePopup::Bind(Fields& fields) {
  fields.Required("spritePoint", spritePoint);
  fields.Required("strPoint", strPoint);
  fields.Required("flagLoader", flagLoader);
  fields.Required("Name", Name);
  fields.Required("Avatar", Avatar);
  fields.Required("RankImg", RankImg);
  fields.Required("Rank", Rank);
  fields.Required("WinRate", WinRate);
  fields.Required("imgPvpPoint", imgPvpPoint);
  fields.Required("txtPvpPoint", txtPvpPoint);
  fields.Required("PvpPoint", PvpPoint);
  fields.Required("Star", Star);
  fields.Required("Campaign", Campaign);
  fields.Required("ExitButton", ExitButton);
  fields.Required("listShip", listShip);
  fields.Required("bestShip", bestShip);
  fields.Required("NPassiveSkill", NPassiveSkill);
  fields.Required("ActiveSkillImg", ActiveSkillImg);
  fields.Required("PassiveSkillImg", PassiveSkillImg);
  fields.Required("light", light);
  fields.Required("arrowShip", arrowShip);
}

void PVP_ProfilePopup::Start() {
  // Without the check for a running tween, each showing of the window would stack one more turn on
  // the same light.
  if (!light || tween::IsTweening(light.Get())) return;
  tween::Rotate(light.Get(), -360, kLightTurnSeconds)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(-1)
      .SetRealTime()
      .BindTo(light.Get());
}

void PVP_ProfilePopup::Show(const PvpProfileShown& rider) {
  // The rank is worked out from the points here and not carried in the rider's data, so it follows
  // the tiers configured at the moment of showing.
  const PVPRank rank = RankOfPoints(rider.points, ServerConfig::PvpConfig().rewardList);
  Name->SetText(rider.name);
  flagLoader->Init(flagsCache);
  flagLoader->LoadFlag(rider.countryCode.empty() ? std::string(FlagLoader::kUnknownCountry) : rider.countryCode);
  PvpSprite::Instance()->ShowRank(static_cast<int>(rank), *RankImg);
  Rank->SetText(rank == PVPRank::None ? Localize("lb_unranked") : RankName(rank));
  WinRate->SetText(WinRateText(rider.wins, rider.losses));
  PvpPoint->SetText(rider.points);
  Star->SetText(rider.stars);
  Campaign->SetText(Localize("tit_level", rider.campaignLevel));

  const DataUILobby& art = Tables().dataUILobby;
  for (std::size_t slot = 0; slot < listShip.size(); ++slot) {
    // Slots take the dragons in order and the spare ones are hidden. With 5 slots and 7 dragons
    // the first 5 are drawn and the arrow below appears; with 3 dragons two slots go dark and the
    // arrow stays off.
    const bool isOwned = slot < rider.dragons.size();
    listShip[slot]->SetActive(isOwned);
    if (isOwned) art.GetIconEnableDragon(rider.dragons[slot]).ShowOn(*listShip[slot]);
  }
  const bool hasDragon = !rider.dragons.empty();
  bestShip->SetActive(hasDragon);
  ActiveSkillImg->SetActive(hasDragon);
  arrowShip->SetActive(rider.dragons.size() > listShip.size());
  if (hasDragon) {
    art.GetIconEnableDragon(rider.dragons.front()).ShowOn(*bestShip);
    SpriteOrFirst(art.listSpriteSkillActiveDragons, rider.dragons.front()).ShowOn(*ActiveSkillImg);
  }
  NPassiveSkill->SetText(rider.bestStars);

  // The default picture goes up first, so the previous rider's face is gone even if no new picture
  // arrives.
  Avatar->SetSprite(kDefaultAvatar);
  // Stored before the empty check: a rider without a picture must also change the address that a
  // pending fetch compares with.
  avatarUrl = rider.avatarUrl;
  if (avatarUrl.empty()) return;
  SpriteLoader::GetSprite(avatarUrl, [this, image = Avatar, asked = avatarUrl](const Sprite* picture) {
    // The image ref is tested first, so the members behind `this` are read only while the image
    // still stands.
    if (image && avatarUrl == asked) image->SetSprite(picture);
  });
}

void PvpProfileWindow::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  popup.Bind(fields);
}

void PvpProfileWindow::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  // Runs at each showing; the check inside Start keeps the light to a single tween.
  if (isShown) popup.Start();
}

PYRE_BEHAVIOUR(PvpProfileWindow);

// The rider is copied into the callback, so the caller's object need not outlive the call.
void OpenPvpProfile(const PvpProfileShown& rider) {
  auto& kept = Service<ProfileKept>().window;
  GameManager::Instance()->GetInstanceAsync<PvpProfileWindow>(
      kept,
      [&kept, rider](PvpProfileWindow* window) {
        kept = window;
        window->Show(true, false);
        window->popup.Show(rider);
      },
      kProfilePath, Lobby().popupTranform2.Get());
}

}  // namespace pyre
