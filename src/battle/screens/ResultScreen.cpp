/*
 * Runs the screens shown when a battle ends, from paying the coins to loading the next scene. The
 * first `Show` in a battle calls the derived screen's `SetInfo`, which sets the heading and pays
 * through `PayCoins`; hiding the screen loads whatever `NextScene` names. A watched video pays a
 * bonus on top, for which `PayCoins` must have stored the source. The victory part adds gifts,
 * stars and fireworks, and the defeat part adds a row of deal buttons.
 */
#include "battle/screens/ResultScreen.h"

#include "battle/flow/GameController.h"
#include "battle/screens/BattleUiHooks.h"
#include "battle/screens/ElementGift.h"
#include "combat/CombatRules.h"
#include "engine/animation/Skeleton.h"
#include "engine/data/Localization.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/RewardRules.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/sound/SoundManager.h"
#include "online/ads/AdManager.h"

namespace pyre {
namespace {

/// What a video adds, in multiples of the battle's coins.
constexpr int kVideoBonus = 3;
constexpr float kCountDelaySeconds = 0.4f;
constexpr float kCountSeconds = 0.8f;
constexpr float kStarGapSeconds = 0.3f;
constexpr float kFirstFireworkSeconds = 0.8f;
constexpr float kSecondFireworkSeconds = 1;
constexpr float kEmbersSeconds = 1;
constexpr float kOfferPauseSeconds = 1.5f;

void ShowAfter(Node& node, float seconds) {
  Timers::After(&node, seconds, [&node] { node.SetActive(true); });
}

}  // namespace

void ResultScreen::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("aniTitle", aniTitle);
  fields.Optional("ANI_APPEAR", ANI_APPEAR);
  fields.Optional("ANI_IDLE", ANI_IDLE);
  fields.Required("txtStage", txtStage);
  fields.Required("txtTarget", txtTarget);
  fields.Required("txtCoin", txtCoin);
  fields.Required("txtCoinBonus", txtCoinBonus);
  fields.Required("bonus", bonus);
  fields.Required("btnNext", btnNext);
  fields.Required("btnVideo", btnVideo);
  fields.Required("objEffx2Coin", objEffx2Coin);
  fields.Required("posGiftBox", posGiftBox);
  Offer("OnClickBtnNext", &ResultScreen::OnClickBtnNext);
  Offer("OnClickVideo", &ResultScreen::OnClickVideo);
}

void ResultScreen::OnCreate() {
  // The entrance plays once and the idle animation is queued behind it as a loop.
  aniTitle->SetAnimation(0, ANI_APPEAR, false);
  aniTitle->AddAnimation(0, ANI_IDLE, true);
}

void ResultScreen::Show(bool isShow, bool /*isHide*/) {
  // Read before the base class changes it, so that hiding a screen that was not up loads no scene.
  const bool wasShown = IsShow();
  UICanvas::Show(isShow, true);
  // Outside a battle, as in a preview, there is nothing to pay.
  if (isShow && GameController::Existing() && !std::exchange(isFilled, true)) SetInfo();
  if (!isShow && wasShown) LoadingScene::LoadLevelAsync(NextScene());
}

int ResultScreen::NextScene() { return LoadingScene::kLobby; }

void ResultScreen::OfferSoon(Action offer) {
  // Not over the loading of the next scene, if the player moved on first.
  const auto offerIfShown = [this, offer = std::move(offer)] {
    if (IsShow()) offer();
  };
  // Runs on real time, so slowed or stopped game time does not hold the offer back.
  Timers::After(this, kOfferPauseSeconds, offerIfShown, TimeBase::Real);
}

void ResultScreen::OnClickBtnNext() {
  GameManager::Instance()->currentScreenLobby = TypeScreenLooby::SELECT_LEVEL;
  OnBackPressed();
}

int ResultScreen::Coins() { return Battle().data.numberCoinCollect; }

void ResultScreen::SetHeading(const std::string& stage, const std::string& target) {
  txtStage->SetText(stage);
  txtTarget->SetText(target);
}

void ResultScreen::SetCampaignHeading() {
  // In the order of the difficulty values, which index it; a value beyond the third makes `at`
  // throw.
  constexpr std::array kStageKeys = {"lb_victory_stage_easy_lvl", "lb_victory_stage_normal_lvl",
                                     "lb_victory_stage_hard_lvl"};
  SetHeading(Localize(kStageKeys.at(ToInt(Helper::Difficulty())), RunningProfile().CurrentLevelSelect),
             Localize("lb_victory_target", Helper::TargetPercent()));
}

void ResultScreen::PayCoins(const std::string& tag, std::string videoTag) {
  videoSource = std::move(videoTag);
  // The coins are saved at once and the count on screen is only for show, so leaving early loses
  // nothing. For 120 coins the bonus reads +360.
  Helper::SaveGift(Coins(), TypeGift::Coin, tag, false);
  txtCoinBonus->SetText(Format("+{0}", kVideoBonus * Coins()));
  RunCoinsUp(0, Coins(), kCountDelaySeconds);
}

void ResultScreen::RunCoinsUp(int from, int to, float delay) {
  // Ends a count still running, as after a quick video, or both would write to the same text.
  coinCount.Kill();
  // Shows the starting value during the delay, before the count writes anything.
  txtCoin->SetText(from);
  coinCount =
      tween::Count(this, from, to, kCountSeconds, [this](int coins) { txtCoin->SetText(coins); }).SetDelay(delay);
}

void ResultScreen::HideVideoBonus() {
  // The disabled button also serves as the mark that no bonus is left to take; `OnRewardVideo`
  // tests it.
  btnVideo->SetInteractable(false);
  objEffx2Coin->SetActive(false);
  bonus->SetActive(false);
}

void ResultScreen::ShowGiftBox() const { Hooks<BattleGiftHooks>().CheckShowGiftBox(posGiftBox); }

void ResultScreen::OnClickVideo() {
  SoundManager::Instance()->PlaySoundButton();
  OfferVideo(this, "endgame", [this] { OnRewardVideo(); });
}

void ResultScreen::OnRewardVideo() {
  // A second report of a watched video stops here. The bonus is hidden before it is paid for the
  // same reason.
  if (!btnVideo->IsInteractable()) return;
  HideVideoBonus();
  Helper::SaveGift(kVideoBonus * Coins(), TypeGift::Coin, videoSource, false);
  // The battle's own coins were saved before and only the bonus is added now: for 120 coins, 360
  // more are saved and the text climbs from 120 to 480.
  RunCoinsUp(Coins(), (1 + kVideoBonus) * Coins(), 0);
  SoundManager::Instance()->PlaySoundBuyCoin();
}

void VictoryScreen::Bind(Fields& fields) {
  ResultScreen::Bind(fields);
  fields.Required("listGifts", listGifts);
  fields.Required("BgHaveReward", BgHaveReward);
  fields.Required("BgNoReward", BgNoReward);
  fields.Required("stars", stars);
  fields.Required("objFxFirework_1", objFxFirework_1);
  fields.Required("objFxFirework_2", objFxFirework_2);
  fields.Required("objFxFire", objFxFire);
}

void VictoryScreen::OnCreate() {
  ResultScreen::OnCreate();
  ShowAfter(*objFxFirework_1, kFirstFireworkSeconds);
  ShowAfter(*objFxFire, kFirstFireworkSeconds);
  ShowAfter(*objFxFirework_2, kSecondFireworkSeconds);
}

void VictoryScreen::OnStart() { StartRoutine(LightStars()); }

Routine VictoryScreen::LightStars() {
  // One star more than the difficulty's value: the lowest, 0, lights one after 0.3 seconds, and
  // value 2 lights three, the last after about 0.9.
  for (int star = 0; star <= ToInt(Helper::Difficulty()); ++star) {
    co_await Seconds(kStarGapSeconds);
    stars.at(star)->SetActive(true);
  }
}

void VictoryScreen::SetRewardGifts(const GiftList& gifts, const std::string& tag) {
  BgHaveReward->SetActive(!gifts.empty());
  BgNoReward->SetActive(gifts.empty());
  // Saves every gift, even if there are more of them than places to show them.
  for (const auto& [type, amount] : gifts) Helper::SaveGift(amount, type, tag, false);
  for (std::size_t index = 0; index < listGifts.size(); ++index) {
    // Places beyond the gifts are hidden: with two gifts and four places, the last two go dark.
    listGifts[index]->SetActive(index < gifts.size());
    if (index < gifts.size()) listGifts[index]->SetLayout(gifts[index].type, gifts[index].amount);
  }
}

void DefeatScreen::Bind(Fields& fields) {
  ResultScreen::Bind(fields);
  fields.Required("objFx", objFx);
  fields.Required("deals", deals);
}

void DefeatScreen::OnCreate() {
  ResultScreen::OnCreate();
  ShowAfter(*objFx, kEmbersSeconds);
  // Three times nothing is still nothing, so the video is not offered. The battle is tested first
  // because `Coins` reads from it.
  if (GameController::Existing() && Coins() < 1) HideVideoBonus();
}

Action DefeatScreen::ShowIconSale(bool withSeasonal) {
  const Profile& profile = RunningProfile();
  const auto& special = profile.InfoSpecialDealPack;
  const auto& event = profile.InfoEventDealPack;
  const auto& seasonal = profile.InfoBigSaleSpecialEventPack;
  // Without a special pack in the profile the row stays empty, even if the other two have
  // something to offer.
  if (!special) return {};
  const bool showsSeasonal = withSeasonal && seasonal && !seasonal->IsBought;
  const bool showsEvent = event && !event->IsBought;
  // The special deal gives way when both others are shown, so the row holds at most two.
  const bool showsSpecial = !special->IsBought && !(showsSeasonal && showsEvent);

  BattleShopHooks& shop = Hooks<BattleShopHooks>();
  std::vector<Action> presses;
  if (showsSeasonal) presses.push_back(shop.ActiveBtnSaleSpecialEvents(deals, seasonal->TypePack, seasonal->IdPack));
  if (showsEvent) presses.push_back(shop.ActiveBtnEventDeal(deals, event->TypePack, event->IdPack));
  if (showsSpecial) {
    presses.push_back(shop.ActiveBtnLimitedDeal(deals, special->TypePack, special->IdPack, special->CurrentSlot));
  }
  // The first press follows the order above: seasonal, event, special. It may be empty, since the
  // default hooks return an empty action, so the caller has to test it.
  return presses.empty() ? Action() : presses.front();
}

}  // namespace pyre
