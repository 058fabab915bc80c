#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace pyre {

/// Pays for the hours that the player was away, once a run, when the remote configuration asks for it.
class OfflineRewardController final : public Behaviour {
 public:
  void OnApplicationFocus(bool focused) override;
  void GetRewardOffline();

 private:
  /// Whole minutes since a stored moment; 0 for none, or one still to come.
  static int GetTimeMinute(std::string_view moment);
  static void PayFor(int minutesAway);
  Routine NoteReturn();

  bool isCheckShow = false;
};

}  // namespace pyre
