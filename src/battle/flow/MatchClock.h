#pragma once

namespace pyre {

class GameController;
struct IngameData;

/// The clock of a PvP match, with its speed-ups and the chance that a bot opponent fails. Its time is in `IngameData`.
class MatchClock {
 public:
  /// One frame.
  void CheckTimePvpToFinish(GameController& battle);

 private:
  static constexpr float kBotDrawSeconds = 10;

  void RaiseSpeed(IngameData& data);
  void DrawBotFailure(IngameData& data);
  void ShowTime(IngameData& data);

  float timeCheckBot = kBotDrawSeconds;
  bool isWarningPvp_1 = false;
  bool isWarningPvp_2 = false;
  bool isRunWarningTimeup = false;
};

}  // namespace pyre
