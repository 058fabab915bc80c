/*
 * Shows the battle modes as tiles with a repeating event window, and opens the mode whose button
 * was tapped. Each tile works out its place in the cycle from the clock, so nothing about the
 * windows is stored. A tap records the mode first; a player without a chosen name is sent to the
 * rename popup, and the name event then resumes the same path through OpenChosenMode.
 */
#include "pvp/screens/UISelectBattleMode.h"

#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyModeHooks.h"
#include "net/messages/Catalogue.h"
#include "online/backend/ZentorIO.h"
#include "online/social/SocialService.h"
#include "pvp/lobby/PVPControler.h"

namespace pyre {
namespace {

constexpr double kMillisecondsPerDay = 86'400'000.0;

struct BattleModeKept {
  Ref<UISelectBattleMode> screen;
};

}  // namespace

// -- a tile

void ElementBattleMode::Bind(Fields& fields) {
  fields.Optional("skeletonAnimation", skeletonAnimation);
  fields.Optional("ANI_IDLE", ANI_IDLE);
  fields.Optional("ANI_ATTACK", ANI_ATTACK);
  fields.Optional("timeChangeState", timeChangeState);
  fields.Optional("timeStart", timeStart);
  fields.Required("txtTime", txtTime);
  fields.Required("txtTitle", txtTitle);
  fields.Required("StartTime", StartTime);
  fields.Required("Duration", Duration);
  fields.Optional("WaitingTime", WaitingTime);
  // Together these keep the period in PhaseDays above zero, which its remainder needs.
  fields.Expect(Duration > 0 && WaitingTime >= 0, "a window lasts a while, and the pause between is not negative");
  isHaveAni = skeletonAnimation != nullptr;
}

void ElementBattleMode::OnStart() {
  time = timeStart;
  if (!isHaveAni) return;
  skeletonAnimation->completed.Add(this, &ElementBattleMode::OnCompleted);
  SetAnimation(ANI_IDLE, true, 1);
}

void ElementBattleMode::OnFrame() {
  if (!isHaveAni) return;
  time += Time::Delta();
  // The timer restarts as the attack starts, so the interval runs from one attack to the next and
  // includes the attack itself. With timeChangeState 4 and timeStart 1.5, the first attack comes
  // after about 2.5 seconds and later ones about every 4, so different start values keep tiles out
  // of step.
  if (time > timeChangeState) {
    SetAnimation(ANI_ATTACK, false, 1);
    time = 0;
  }
}

void ElementBattleMode::OnCompleted(TrackEntry& entry) {
  // The attack is played without looping, and its end brings the idle back. Other animations that
  // complete are ignored, so the looping idle is not restarted.
  if (entry.Name() == ANI_ATTACK) SetAnimation(ANI_IDLE, true, 1);
}

void ElementBattleMode::SetAnimation(const std::string& name, bool loop, float timeScale) {
  if (!isHaveAni) return;
  skeletonAnimation->SetAnimation(0, name, loop).timeScale = timeScale;
}

std::int64_t ElementBattleMode::NowMilliseconds() { return Clock::Now().ToUnixMilliseconds(); }

// StartTime is in Unix milliseconds, Duration and WaitingTime in days. With a window of 7 and a
// pause of 3, a moment 25 days after StartTime gives phase 5, inside the window; 18 days gives 8,
// in the pause. Four days before StartTime the remainder is -4, which becomes 6.
double ElementBattleMode::PhaseDays(std::int64_t nowMilliseconds) const {
  const double period = static_cast<double>(Duration) + WaitingTime;
  const double phase = std::fmod(static_cast<double>(nowMilliseconds - StartTime) / kMillisecondsPerDay, period);
  return phase < 0 ? phase + period : phase;  // before the first window, as the windows would have run
}

// Meaningful while the window is open: at phase 5 of a 7-day window 2 days remain. During the
// pause the result is negative, so Init asks IsHappenningEvent first.
std::int64_t ElementBattleMode::GetRemainTime() const {
  return std::llround((Duration - PhaseDays(NowMilliseconds())) * kMillisecondsPerDay);
}

// Equals the whole period less the phase. With 7 days open and 3 of pause, phase 8 gives 3 - (8 -
// 7) = 2 days.
std::int64_t ElementBattleMode::GetRemainTimeBegins() const {
  return std::llround((WaitingTime - (PhaseDays(NowMilliseconds()) - Duration)) * kMillisecondsPerDay);
}

void ElementBattleMode::Init() {
  const bool isOpen = IsHappenningEvent();
  txtTitle->SetText(Localize(isOpen ? "lb_end_in" : "lb_begin_in"));
  // The remaining time is in milliseconds and TimeSpan is built from seconds, hence the division
  // by 1000.
  const auto left = TimeSpan::FromSeconds(static_cast<double>(isOpen ? GetRemainTime() : GetRemainTimeBegins()) / 1000);
  txtTime->SetText(Helper::FormatTime(left.Days(), left.Hours(), left.Minutes(), true));
}

PYRE_BEHAVIOUR(ElementBattleMode);

// -- the screen

void UISelectBattleMode::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("btnPvp", btnPvp);
  fields.Required("btnWS", btnWS);
  fields.Required("listBattleModes", listBattleModes);
  Offer("OnClickBtnPvp", &UISelectBattleMode::OnClickBtnPvp);
  Offer("OnClickBtnWS", &UISelectBattleMode::OnClickBtnWS);
}

void UISelectBattleMode::OnCreate() {
  EventManager::Instance().AddListener<EventTextUserName>(
      ThisLife(), [this](const EventTextUserName& event) { OnChangeName(event); });
}

void UISelectBattleMode::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (!isShown) {
    // Closing the screen drops a pending request, so a name stored later, at a login for instance,
    // does not open a mode unasked.
    isAwaitingName = false;
    return;
  }
  // The tiles do not refresh their texts on each frame, so they are rewritten here whenever the
  // screen is shown.
  for (const auto& tile : listBattleModes) tile->Init();
}

bool UISelectBattleMode::HasChosenName() {
  return Social().IsLoggedIn() || !PlayerDataManager::GetFBId().empty() || PlayerDataManager::IsChangeName();
}

void UISelectBattleMode::OnClickBtnPvp() {
  // Set before the name check, because OpenChosenMode may run much later, from the name event, and
  // reads the choice from this flag.
  isClickPvp = true;
  if (!HasChosenName()) {
    isAwaitingName = true;
    return Lobby().OpenPopupChangeName();
  }
  OpenChosenMode();
}

void UISelectBattleMode::OnClickBtnWS() {
  isClickPvp = false;
  // Tested before the name, so a player is not asked to name themselves for a mode that cannot
  // open yet.
  if (!CanOpenWorldScore()) return;
  if (!HasChosenName()) {
    isAwaitingName = true;
    return Lobby().OpenPopupChangeName();
  }
  OpenChosenMode();
}

// A name is stored at every login too; only the one that a mode button asked for goes on to the mode.
void UISelectBattleMode::OnChangeName(const EventTextUserName& event) {
  // The exchange reads and clears the flag in one step, so a single tap leads to at most one
  // opening, even if further name events follow.
  if (!std::exchange(isAwaitingName, false)) return;
  PlayerDataManager::SetChangeName();
  net::SetNameRequest rename;
  rename.DisplayName = event.str;
  // Sent without a reply handler: the mode opens at once and does not wait for the backend to
  // accept the name.
  ZentorIO::Instance().SendMessageG(rename);
  OpenChosenMode();
}

void UISelectBattleMode::OpenChosenMode() {
  if (isClickPvp) return PVPControler::Instance()->OpenPopupRankingPvp1vs1();
  LobbyModes().OpenPopupPreStartWS();
}

PYRE_BEHAVIOUR(UISelectBattleMode);

void OpenUiBattleMode() {
  // Refers to the service's field, which the callback fills once the screen exists. Show follows
  // on every opening, so the tiles' times are written anew for a reused screen too.
  auto& kept = Service<BattleModeKept>().screen;
  GameManager::Instance()->GetInstanceAsync<UISelectBattleMode>(
      kept,
      [&kept](UISelectBattleMode* screen) {
        kept = screen;
        screen->Show(true, true);
      },
      PathPrefabs::POPUP_UI_BATTLE_MODE, Lobby().bodyTranform.Get());
}

}  // namespace pyre
