/*
 * Counts a PvP match down once a frame and ends the battle when the time reaches zero. Each frame
 * lowers the time left, then raises the speed, draws for a bot's failure and refreshes the
 * display, all from that same new value. `isFinishedPvP` is the latch: once a failed bot or the
 * end of time has set it, later frames return at once.
 */
#include "battle/flow/MatchClock.h"

#include "battle/flow/GameController.h"
#include "battle/modes/ModeHooks.h"
#include "engine/core/Random.h"
#include "foundation/rules/TimeRules.h"

namespace pyre {
namespace {

// Seconds left.
constexpr float kFirstSpeedupAt = 120;
constexpr float kBotMayFailFrom = 90;
constexpr float kSecondSpeedupAt = 60;
constexpr float kTimeUpWarningAt = 10;

}  // namespace

void MatchClock::CheckTimePvpToFinish(GameController& battle) {
  IngameData& data = battle.data;
  if (data.isFinishedPvP) return;
  // Held at zero, so the display never gets a negative time.
  data.timeFinishPVP = std::max(data.timeFinishPVP - Time::RealDelta(), 0.0f);
  RaiseSpeed(data);
  DrawBotFailure(data);
  ShowTime(data);
  if (data.timeFinishPVP > 0) return;

  data.isFinishedPvP = data.isTimeupPVP = battle.isVictory = true;
  battle.EndGame();
}

void MatchClock::RaiseSpeed(IngameData& data) {
  const auto raiseOnce = [&data](float secondsLeft, float ratio, bool& isDone) {
    if (data.timeFinishPVP > secondsLeft || std::exchange(isDone, true)) return;
    data.RatioSpeedBonusLvl = ratio;
    Hooks<PvpHooks>().ActiveWarning();
  };
  // The earlier mark comes first: if one long frame passes both 120 and 60 seconds, the ratio
  // still ends at 2.
  raiseOnce(kFirstSpeedupAt, 1.5f, isWarningPvp_2);
  raiseOnce(kSecondSpeedupAt, 2, isWarningPvp_1);
}

void MatchClock::DrawBotFailure(IngameData& data) {
  if (data.timeFinishPVP >= kBotMayFailFrom) return;
  // `timeCheckBot` starts at the full interval, so the first draw comes as soon as time moves
  // below 90 seconds, and later ones more than 10 seconds apart.
  timeCheckBot += Time::Delta();
  if (timeCheckBot <= kBotDrawSeconds) return;
  timeCheckBot = 0;
  if (!Hooks<PvpHooks>().IsOpponentBot() || Random::Range(0, 100) > data.PercentBotPvpDie) return;
  Hooks<PvpHooks>().FailBot();
  data.isFinishedPvP = true;
}

void MatchClock::ShowTime(IngameData& data) {
  data.timeUpdateUiPvP += Time::RealDelta();
  if (data.timeUpdateUiPvP >= 1) {
    // With 75.4 seconds left this is 75, shown as 1 minute and 15 seconds.
    const int seconds = static_cast<int>(data.timeFinishPVP);
    Hooks<PvpHooks>().UpdateUiTime(Helper::FormatTime(seconds / 60, seconds % 60, false));
    Hooks<PvpHooks>().UpdateUiTimeWarning(seconds);
    data.timeUpdateUiPvP = 0;
  }
  if (data.timeFinishPVP <= kTimeUpWarningAt && !std::exchange(isRunWarningTimeup, true)) {
    Hooks<PvpHooks>().RunAniWarningTimeUp();
  }
}

}  // namespace pyre
