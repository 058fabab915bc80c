// The screens that end a campaign level, and the one that ends an endless run.
#include "battle/flow/GameController.h"
#include "battle/hud/UiIngameController.h"
#include "battle/modes/ModeHooks.h"
#include "battle/screens/ResultScreen.h"
#include "combat/CombatRules.h"
#include "engine/data/Json.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/TutorialHooks.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"
#include "online/analytics/Analytics.h"

namespace pyre {
namespace {

// These marks are 0 until the thing has been shown or asked, then 1. They are found by their key
// texts, so a changed text would make it happen again.
const SavedKey<int> kShowIntro(Store::Device, "ShowIntro");
const SavedKey<int> kAskedFirstRating(Store::Cloud, "ShowRateLvl5");
const SavedKey<int> kAskedSecondRating(Store::Cloud, "ShowRateLvl7");
constexpr int kFirstRatingLevel = 5;
constexpr int kSecondRatingLevel = 10;
// Compared with the level reached, which becomes 2 when level 1 is first won.
constexpr int kIntroLevel = 2;

/// Which results, counted round and round, come with an offer: those marked 1.
struct InfoConfigSaleDefeat {
  /// Empty when the offers are switched off.
  static InfoConfigSaleDefeat Read() {
    constexpr const char* kDefault = R"({"config":[0,0,1]})";
    const std::string text = ZentorRemoteConfig::GetStringConfig("popup_sale_defeat_config", kDefault);
    if (text.empty()) return {};
    // An array that is missing or empty falls back to the default pattern. Only an empty text
    // switches the offers off.
    const auto remote = Json::Parse(text)["config"].AsInts();
    return {remote && !remote->empty() ? *remote : *Json::Parse(kDefault)["config"].AsInts()};
  }

  std::vector<int> config;
};

/// Counts this result, and says whether it comes with an offer.
bool TakeOfferTurn() {
  // Results that cannot carry an offer return here, before the counter moves, so they use up no
  // turn.
  if (!RunningProfile().InfoSpecialDealPack || GameController::Mode() != GameMode::CAMPAIGN) return false;
  const std::vector<int> turns = InfoConfigSaleDefeat::Read().config;
  if (turns.empty()) return false;
  // Wins and losses share this saved counter, whatever its name says. With [0,0,1], turns 0 and 1
  // bring nothing and turn 2 brings the offer; the stored 3 is then past the end and starts again
  // at 0.
  int turn = PlayerDataManager::GetNumberLoseCampaign();
  if (turn < 0 || turn >= std::ssize(turns)) turn = 0;
  PlayerDataManager::SetNumberLoseCampaign(turn + 1);
  return turns[turn] == 1;
}

/// The lobby, or once, after the first level, the story.
int SceneAfterCampaign() {
  // The level reached stays at 2 until level 2 is won, so a loss there can also lead to the story
  // if it has not been shown yet.
  const bool isIntroDue = kShowIntro.Get() == 0 && PlayerDataManager::GetLevelReached() == kIntroLevel &&
                          ZentorRemoteConfig::GetBoolConfig("on_off_intro_config", false);
  if (!isIntroDue) return LoadingScene::kLobby;
  kShowIntro.Set(1);
  return LoadingScene::kIntro;
}

/// A campaign level won: it pays, opens the next level, and now and then offers a pack.
class UiVictory final : public VictoryScreen {
 private:
  static constexpr StepTut kLesson = StepTut::Go_SelectMap_1;

  void SetInfo() override {
    TutorialHooks& tutorial = Hooks<TutorialHooks>();
    if (tutorial.CheckStatusTutorials(kLesson)) tutorial.RunTutorials(kLesson, btnNext->GetNode());

    const int level = RunningProfile().CurrentLevelSelect;
    SetCampaignHeading();
    // Must come before `RecordWin`, which marks the level as won; after it, no win would count as
    // a first clear and no gifts would be given.
    SetRewards(level, Helper::Difficulty());
    PayCoins("endgame", "video_endgame");
    RecordWin(level, Helper::Difficulty());
    ShowGiftBox();
    if (TakeOfferTurn()) OfferSoon(&OfferPack);
    CheckShowRate(level);
  }

  void SetRewards(int level, TypeModeLevel difficulty) {
    // Each difficulty has its own first clear. A repeated win passes an empty list, which makes
    // the screen show its background without rewards.
    const bool isFirstClear = !PlayerDataManager::GetSuccessLevel(level, difficulty);
    // The reward table counts from 0, so level 1 reads entry 0.
    const GiftList gifts = Tables().DataRewardCampaign.GetRewardCampain(level - 1, difficulty).dictGifts;
    SetRewardGifts(isFirstClear ? gifts : GiftList(), "endgame");
  }

  static void RecordWin(int level, TypeModeLevel difficulty) {
    PlayerDataManager::SetSuccessLevel(level, difficulty, true);
    // Only a win on the furthest level opens another: with 4 reached, winning 2 changes nothing
    // here, and winning 4 makes it 5.
    if (PlayerDataManager::GetLevelReached() != level) return;
    PlayerDataManager::SetLevelReached(level + 1);
    Analytics::SetUserProperty("current_level", std::to_string(level + 1));
  }

  // An unbought event pack goes first, then the special one; with both bought, nothing opens.
  // `special` is used without a null test because `TakeOfferTurn` grants no offer when it is
  // missing.
  static void OfferPack() {
    const auto& event = RunningProfile().InfoEventDealPack;
    const auto& special = RunningProfile().InfoSpecialDealPack;
    if (event && !event->IsBought) {
      // During the big gem sale another pack is shown in the event's place, but buying it still
      // marks the event's slot.
      const IdPack pack = Helper::IsBigSaleEventGem() ? Helper::GetIdSaleBigGems().at(0) : event->IdPack;
      // The slot is copied now because the purchase is reported later, when the profile may hold
      // another one.
      Battle().uiIngame->OpenPopupPack(pack, [slot = event->CurrentSlot] { OnBuySuccess(slot); });
    } else if (!special->IsBought) {
      Battle().uiIngame->OpenPopupPack(special->IdPack, [slot = special->CurrentSlot] { OnBuySuccess(slot); });
    }
  }

  static void OnBuySuccess(int slot) { PlayerDataManager::SetBuySlotPack(slot, true); }

  static void CheckShowRate(int level) {
    // Each of the two levels asks once, with a mark of its own. Nothing opens here; the flag only
    // notes in the profile that the question is due.
    if (level != kFirstRatingLevel && level != kSecondRatingLevel) return;
    const SavedKey<int>& asked = level == kFirstRatingLevel ? kAskedFirstRating : kAskedSecondRating;
    if (asked.Get() != 0) return;
    asked.Set(1);
    RunningProfile().IsShowRate = true;
  }

  void OnClickBtnNext() override {
    // The lesson started in `SetInfo` points at this button, so it is finished and cleared before
    // the screen is left.
    Hooks<TutorialHooks>().DoneAction(kLesson);
    Hooks<TutorialHooks>().HideTutorial();
    VictoryScreen::OnClickBtnNext();
  }

  int NextScene() override { return SceneAfterCampaign(); }
};

/// A campaign level lost.
class UiLose final : public DefeatScreen {
 private:
  void SetInfo() override {
    SetCampaignHeading();
    PayCoins("endgame", "video_endgame");
    ShowGiftBox();
    const Action pressDeal = ShowIconSale(/*withSeasonal=*/true);
    // The turn is taken first, so a loss counts even when there is no deal to press. The offer
    // itself is the press of the first deal button in the row.
    if (TakeOfferTurn() && pressDeal) OfferSoon(pressDeal);
  }

  int NextScene() override { return SceneAfterCampaign(); }
};

/// The end of an endless run.
class UiLoseEndless final : public DefeatScreen {
 private:
  void SetInfo() override {
    // The level comes from the endless mode, not from the campaign's selection. No offer turn is
    // taken here, and the next scene stays the default lobby.
    const int level = Hooks<EndlessHooks>().IndexLevel;
    SetHeading(Localize("tit_level", level), Localize("lb_complete_endless"));
    PayCoins("endgame_endless", "video_endgame_endless");
    Analytics::LogLevelPassEndless(level);
    ShowIconSale(/*withSeasonal=*/false);
  }
};

}  // namespace

PYRE_BEHAVIOUR(UiVictory);
PYRE_BEHAVIOUR(UiLose);
PYRE_BEHAVIOUR(UiLoseEndless);

}  // namespace pyre
