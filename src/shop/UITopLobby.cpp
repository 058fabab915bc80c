/*
 * Shows the player's coins, gems and energy, and lets energy grow by a point per 180 seconds. Save
 * events lead to UpdateUITop or, with a running count, to UpdateUIHaveAnim, and both write through
 * ShowAmount, which notes the number on show. Energy has two paths: CatchUp works out the points
 * for time away from a stored moment, and UpdateEnergy counts down once a second. They share
 * tmpTimeCountDownEnergy, which TellEnergyShop turns into text for the energy popup while that is
 * open.
 */
#include "shop/UITopLobby.h"

#include "engine/core/Clock.h"
#include "engine/data/Format.h"
#include "engine/data/Localization.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "online/services/TesterAccess.h"

namespace pyre {
namespace {

constexpr float kCountSeconds = 0.3f;
constexpr float kPopScale = 1.2f;
constexpr float kPopOutSeconds = 0.1f;
constexpr float kPopBackSeconds = 0.05f;
constexpr int kTesterCoins = 99999;
constexpr Vec2 kTesterCoinSource{0, -4};

bool HasCounter(TypeMoveItem type) {
  return type == TypeMoveItem::Coin || type == TypeMoveItem::Gem || type == TypeMoveItem::Enegry;
}

// A type other than energy and coin reads as gems, so callers ask HasCounter first.
int Owned(TypeMoveItem type) {
  const Profile& profile = RunningProfile();
  if (type == TypeMoveItem::Enegry) return profile.GetEnergy();
  return type == TypeMoveItem::Coin ? profile.GetCoin() : profile.GetGem();
}

}  // namespace

PYRE_BEHAVIOUR(UITopLobby);

void UITopLobby::Counter::Bind(Fields& fields) {
  fields.Required("body", body);
  fields.Required("icon", icon);
  fields.Required("label", label);
}

void UITopLobby::Bind(Fields& fields) {
  fields.Required("counters", counters);
  const auto offerShop = [this](const char* name, Action open) {
    Offer(name, [open](int) {
      open();
      SoundManager::Instance()->PlaySoundButton();
    });
  };
  offerShop("OnClickCoin", [] { Lobby().OpenUIShopCoin(); });
  offerShop("OnClickGem", [] { Lobby().OpenUIShopGem(); });
  offerShop("OnClickEnergy", [] { Lobby().OpenPopupShopEnergy(); });
  Offer("OnClickAddCoin", &UITopLobby::OnClickAddCoin);
}

void UITopLobby::OnStart() {
  PlayerDataManager::Instance()->actionUITop.Add(this, &UITopLobby::UpdateUITop);
  PlayerDataManager::Instance()->actionMoveItem.Add(this, &UITopLobby::UpdateUIHaveAnim);
  EventManager::Instance().AddListener<EventUPVIP>(this, [this](const EventUPVIP&) { CheckUnlimitedMeat(); });
  // Every count is written in the language's marks, so a new language writes them all again.
  Lobby().actionUpdateLanguage.Add(this, [this] { ShowAllAmounts(); });

  // With a moment stored, this sets the countdown before the first tick; left at its initial 0,
  // that tick would grant a point at once. It also lets the first counts include the points earned
  // while away.
  CatchUp();
  ShowAllAmounts();
  Timers::Every(this, 1, std::bind_front(&UITopLobby::UpdateEnergy, this), TimeBase::Real);
}

void UITopLobby::OnApplicationPause(bool paused) {
  if (!paused) CatchUp();
}

void UITopLobby::CheckUnlimitedMeat() { UpdateUITop(ToInt(TypeMoveItem::Enegry)); }

void UITopLobby::ShowAllAmounts() {
  for (int type = 0; type < std::ssize(counters); ++type) UpdateUITop(type);
}

void UITopLobby::UpdateUITop(int type) {
  const auto currency = static_cast<TypeMoveItem>(type);
  if (HasCounter(currency)) ShowAmount(currency, Owned(currency));
}

void UITopLobby::UpdateUIHaveAnim(TypeMoveItem type) {
  if (!HasCounter(type)) return;
  Counter& counter = counters.at(ToInt(type));
  const auto show = [this, type](int amount) { ShowAmount(type, amount); };
  // A count still running is stopped, and the new one starts from the number it had reached:
  // stopped at 130 on the way from 100 to 150, it goes on from 130.
  counter.count.Kill();
  counter.count = tween::Count(this, counter.shown, Owned(type), kCountSeconds, show);
  // The balance is read again at the end, as it may have changed during the 0.3 seconds.
  counter.count.OnComplete([show, type] { show(Owned(type)); });
  PlayAnimationScale(counter.body);
}

void UITopLobby::ShowAmount(TypeMoveItem type, int amount) {
  counters.at(ToInt(type)).shown = amount;
  Text& label = *CounterOf(type).label;
  if (type != TypeMoveItem::Enegry) {
    label.SetText(amount);
  } else if (PlayerDataManager::CheckUnlimitedMeat()) {
    label.SetText(Localize("lb_EnergyUnlimited"));
  } else {
    label.SetText(FormatShown("{0}/{1}", amount, RunningProfile().GetEnergyMax()));
  }
}

void UITopLobby::PlayAnimationScale(Node* counter) {
  tween::Kill(counter);
  tween::Scale(counter, kPopScale, kPopOutSeconds).OnComplete([counter] { tween::Scale(counter, 1, kPopBackSeconds); });
}

void UITopLobby::CatchUp() { RunningProfile().AddEnergy(GetEnergy(PlayerDataManager::GetTimeEnergy())); }

int UITopLobby::GetEnergy(std::string_view stringTimeCheck) {
  const DateTime now = Clock::Now();
  const int missing = RunningProfile().GetEnergyMax() - RunningProfile().GetEnergy();
  // At full energy no time is credited: the moment restarts at now, so that energy spent later is
  // not refilled for time that passed while full.
  if (missing <= 0) {
    PlayerDataManager::SetTimeEnergy(now.ToString());
    tmpTimeCountDownEnergy = timeCountDownEnergy;
    return 0;
  }
  if (stringTimeCheck.empty()) return 0;

  // 400 seconds give 2 points, leave 140 on the countdown and move the stored moment to 40 seconds
  // ago, so the begun point is kept. After 100 seconds there is no point, the countdown is 80 and
  // the stored moment stays. With only 1 point missing, the 2 are cut to 1. An unreadable moment
  // counts as now and gives nothing.
  const double elapsed = (now - DateTime::Parse(stringTimeCheck).value_or(now)).TotalSeconds();
  const double sinceLastPoint = std::fmod(elapsed, timeCountDownEnergy);
  tmpTimeCountDownEnergy = timeCountDownEnergy - static_cast<float>(sinceLastPoint);
  if (elapsed < timeCountDownEnergy) return 0;
  PlayerDataManager::SetTimeEnergy((now - TimeSpan::FromSeconds(sinceLastPoint)).ToString());
  return static_cast<int>(std::min<double>(elapsed / timeCountDownEnergy, missing));
}

void UITopLobby::UpdateEnergy() {
  // The test for full energy comes first, so the countdown stands still while energy is full.
  if (!RunningProfile().IsMaxEnergy && --tmpTimeCountDownEnergy <= 0) {
    RunningProfile().AddEnergy(1);
    PlayerDataManager::SetTimeEnergy(Clock::Now().ToString());
    tmpTimeCountDownEnergy = timeCountDownEnergy;
  }
  TellEnergyShop();
}

void UITopLobby::ShowPopupEnergy(bool isShow) {
  isShowPoupEnergy = isShow;
  // Told at once, so that a popup just opened does not wait for the next tick.
  TellEnergyShop();
}

void UITopLobby::TellEnergyShop() const {
  if (!isShowPoupEnergy) return;
  if (RunningProfile().IsMaxEnergy) return Lobby().ShowEnergyCountdown(std::nullopt);
  const TimeSpan left = TimeSpan::FromSeconds(tmpTimeCountDownEnergy);
  Lobby().ShowEnergyCountdown(Helper::FormatTime(left.Minutes(), left.Seconds(), false));
}

// A tester's shortcut, which no button of the game's own binds; should one ever, it still gives only to a tester.
void UITopLobby::OnClickAddCoin() {
  if (!IsTester()) return;
  RunningProfile().AddCoin(kTesterCoins, "Hack", true);
  PlayerDataManager::RunMoveItem(TypeMoveItem::Coin, kTesterCoinSource, PosIconCoin());
}

}  // namespace pyre
