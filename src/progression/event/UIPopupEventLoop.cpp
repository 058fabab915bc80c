/*
 * Runs the event screen, which shows the feathers on the track, pays reached milestones and leads
 * to places where feathers are earned. SetLayout is the centre: it reads the saved feathers into
 * countFeather, then dresses the screen, starts the clock, draws the track and finally grants what
 * is due. It is safe to repeat, because a claim flag is saved for each milestone paid, and the
 * feather shop calls it again on closing.
 */
#include "progression/event/UIPopupEventLoop.h"

#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/TabViewController.h"
#include "progression/event/EventLoopManager.h"
#include "progression/event/EventThemeView.h"
#include "progression/event/EventTrack.h"
#include "progression/gifts/Gifting.h"
#include "progression/widgets/Countdown.h"

namespace pyre {

PYRE_ENUM(TypeDestinationEventLoop, Go_Campaign, Go_Quest, Go_Open_Chest);

namespace {

constexpr int kRewardColumns = 4;

/// A row of the event screen that leads to a place where feathers are earned.
class ElementDesEventLoop final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("typeDestination", typeDestination);
    fields.Required("txtFeather", txtFeather);
    Offer("OnClickBtnGo", &ElementDesEventLoop::OnClickBtnGo);
  }

  // Set once, as the amounts come from the tables and not from the player's progress.
  void OnCreate() override { txtFeather->SetText(Earnings()); }

 private:
  std::string Earnings() const {
    const EventLoopConfig& config = Tables().eventLoopConfig;
    if (typeDestination == TypeDestinationEventLoop::Go_Quest) return ShownNumber(config.numberFeatherDailyQuest);
    if (typeDestination == TypeDestinationEventLoop::Go_Campaign) {
      return FormatShown("{0}-{1}", config.numberFeatherEnemyNormal, config.numberFeatherBoss);
    }
    // What remains is the chest row, from a normal chest to a special one.
    return FormatShown("{0}-{1}", config.numberFeatherNormalChest, config.numberFeatherSpecialChest);
  }

  void OnClickBtnGo() {
    const Ref<UIPopupEventLoop> screen = Lobby().uiPopupEventLoop;
    if (typeDestination == TypeDestinationEventLoop::Go_Open_Chest) {
      // The shop lays the screen out again as it closes, unless the event has ended meanwhile.
      const auto comeBack = [screen] { screen->SetActive(screen->IsShow()); };
      // The screen is only hidden behind the chest shop, not closed, so it can return afterwards.
      Lobby().OpenUIShopChest([screen] { screen->SetActive(false); }, comeBack);
      return;
    }
    // Quests and the campaign replace the screen, so it closes before they open.
    screen->OnBackPressed();
    if (typeDestination == TypeDestinationEventLoop::Go_Quest) {
      Lobby().OpenPopupQuest();
    } else {
      // The home tab is chosen first, and the level map then opens over it.
      Lobby().tabViewController->OnChooseElementFromSelection(TabViewController::kHome);
      Lobby().OpenUISelectLevelMap();
    }
  }

  TypeDestinationEventLoop typeDestination = TypeDestinationEventLoop::Go_Campaign;
  Ref<Text> txtFeather;
};

}  // namespace

PYRE_BEHAVIOUR(ElementDesEventLoop);
PYRE_BEHAVIOUR(UIPopupEventLoop);

// The setting is worded as hiding the shop, hence the negation.
bool IsFeatherShopOpen() { return !ZentorRemoteConfig::GetBoolConfig("config_hide_shop_feather", true); }

void UIPopupEventLoop::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  BindOrOwn(fields, "view", view);
  fields.Required("listElementRewards", listElementRewards);
  fields.Required("listElementProcess", listElementProcess);
  fields.Required("RectTranFeather", RectTranFeather);
  fields.Required("btnShop", btnShop);
  fields.Required("txtCountFeather", txtCountFeather);
  fields.Required("txtTimeCaption", txtTimeCaption);
  fields.Required("txtTime", txtTime);
  // The claim flags that Reset clears run over the same count, so each cell has exactly one flag.
  fields.Expect(listElementRewards.size() == EventLoopConfig::kMilestonesPerRound, "every milestone needs one cell");
  Offer("OnClickBtnShop", &UIPopupEventLoop::OnClickBtnShop);
}

void UIPopupEventLoop::OnCreate() { btnShop->SetActive(IsFeatherShopOpen()); }

void UIPopupEventLoop::SetLayout() {
  // Comes first, since the track and the rewards below work with countFeather and not with the
  // save.
  UpdateUiFeather();
  view->Show(FeatherEvent().theme);
  SetupTime();
  const std::vector<Rewards>& rewards = FeatherEvent().Milestones();
  // With no event, or a theme with too few milestones, the cells would read past the end of the
  // list. The feathers, theme and clock are up to date by now, but the track stays as it was and
  // nothing is granted.
  if (rewards.size() < listElementRewards.size()) return;
  // Drawn before the payout, so each cell shows its gift as it stood when it was earned, even if
  // the payout changes what the milestone would pay next.
  ShowTrack(rewards);
  SetRewards(rewards);
}

void UIPopupEventLoop::UpdateUiFeather() {
  // A negative count in the save is shown and used as zero.
  countFeather = std::max(PlayerDataManager::GetNumberFeather(), 0);
  txtCountFeather->SetText(countFeather);
}

void UIPopupEventLoop::ShowTrack(const std::vector<Rewards>& rewards) {
  for (std::size_t index = 0; index < listElementRewards.size(); ++index) {
    listElementRewards[index]->Init(rewards[index], countFeather);
  }
  RectTranFeather->UpdateLayout();
  for (const auto& stretch : listElementProcess) {
    // Sets the range and the fill that the next call reads to place the marker.
    stretch->SetLayout(rewards, countFeather);
    stretch->SetupFlagFeather(*RectTranFeather);
  }
}

/// Between two rounds the screen is a preview of the next, and counts down to its start.
void UIPopupEventLoop::SetupTime() {
  const EventLoopManager& event = FeatherEvent();
  txtTimeCaption->SetKey(event.IsActive ? "lb_event_ends_in" : "lb_event_begins_in");
  // Must be chosen by the same flag as the caption, or the time would not fit the words.
  const TimeSpan left = event.IsActive ? event.GetRemainTime() : event.GetRemainTimeBegins();
  // A screen that is opened after the end stays, so that the player can see what was won.
  txtTime->For(left, [this, wasRunning = left > TimeSpan()] {
    if (wasRunning && IsShow()) OnBackPressed();
  });
}

void UIPopupEventLoop::SetRewards(const std::vector<Rewards>& rewards) const {
  GiftList gifts;
  for (int index = 0; index < std::ssize(rewards); ++index) {
    // With rates of 10, 20 and 30, 25 feathers and the first already claimed, only the second is
    // granted.
    if (countFeather < rewards[index].rate || PlayerDataManager::IsReceiveRewardEventLoop(index)) continue;
    // Marked before the gifts are presented, so laying the screen out again meanwhile can't grant
    // them twice.
    PlayerDataManager::SetReceiveRewardEventLoop(index, true);
    gifts.push_back(rewards[index].Gift());
  }
  // All gifts are presented together. The list is empty when nothing new was reached.
  PresentGiftsAndChests(gifts, "event_loop", kRewardColumns);
}

void UIPopupEventLoop::OnClickBtnShop() {
  // The shop opens with the current theme's dragon as the prize on show.
  const TypeDragon prize = EventLoopManager::PrizeDragonOf(FeatherEvent().theme);
  Lobby().OpenPopupInfoRewardEventLoop(ToInt(prize), TAB_DRAGON::DRAGON);
}

}  // namespace pyre
