#pragma once

#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "foundation/ids/RewardIds.h"

namespace pyre {

/// The part of the profile that holds the quests in play and draws new ones from the saved pool. An id is the value of
/// a `TypeQuest`.
class QuestLog {
 public:
  /// The quests that can be drawn: ads, spending, and playing or upgrading in general.
  static constexpr std::array ArrIdQuests{18, 19, 20, 21, 22, 23, 24, 25, 26, 45, 46, 47, 48, 49, 50, 51, 52, 53};

  /// Adds progress to a quest that is in play and raises `EventUpdateUiQuest`, which the lobby's badge follows too.
  /// `actComplete` runs when the target is reached.
  void UpdateQuest(TypeQuest type, int amount, const Action& actComplete = {});

  /// Loads the quests in play, drawing five when none were saved.
  void InitDataQuestStart();
  /// Refills the pool and clears all progress; the list in play stays.
  void ResetAllDataQuest();
  /// Takes one out of the pool.
  int GetNewQuest();
  void AddNewQuest(int id);
  /// Takes a quest out of play, clears its progress and puts it back in the pool.
  void RemoveQuest(int id);
  void AddPoolQuest(int idQuest);

  std::vector<int> listIdCurrentQuest;

 private:
  std::vector<int> LoadPool() const;
  void SaveCurrent() const;
};

}  // namespace pyre
