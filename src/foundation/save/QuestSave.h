#pragma once

#include <string>

#include "foundation/ids/RewardIds.h"

namespace pyre {

/// The saved state of the quests and of the rotating feather event.
class QuestSave {
 public:
  static int GetProcessQuest(TypeQuest type);
  static void UpdateProcessQuest(TypeQuest type, int progress);
  /// The pool of quests that are not in play, as a `JsonHelper` list.
  static std::string GetDataIdQuest();
  static void SetDataIdQuest(const std::string& list);
  /// The quests in play, in the same form.
  static std::string GetDataIdCurrentQuest();
  static void SetDataIdCurrentQuest(const std::string& list);
  static std::string GetTimeResetQuest();
  static void SetTimeResetQuest(const std::string& time);
  static std::string GetTimeReplaceQuest();
  static void SetTimeReplaceQuest(const std::string& time);
  /// Whether a quest can be replaced for free.
  static bool IsReplaceQuest();
  static void SetReplaceQuest(bool isAvailable);
  /// Points collected toward the quest chest.
  static int GetExpChest();
  static void SetExpChest(int points);
  static int GetCurrentChest();
  static void SetCurrentChest(int index);

  static std::string GetEventCode();
  static void SetEventCode(const std::string& code);
  static void SetDataEvent(const std::string& data);
  /// The running count of the event's rotations.
  static int GetNumberEventLoop();
  static void SetNumberEventLoop(int rotations);
  static bool IsReceiveRewardEventLoop(int id);
  static void SetReceiveRewardEventLoop(int id, bool isActive);
  static int GetNumberFeather();
  /// Adds the amount.
  static void SetNumberFeather(int amount);
  static int GetNumberVideoEventLoop();
  static void SetNumberVideoEventLoop(int videosLeft);
  /// The event shop's last daily reset.
  static std::string GetTimeLoginShopEventLoop();
  static void SetTimeLoginShopEventLoop(const std::string& time);
  /// The last event login; the shop's last reset until there is one.
  static std::string GetTimeLoginEventLoop();
  static void SetTimeLoginEventLoop(const std::string& time);
};

}  // namespace pyre
