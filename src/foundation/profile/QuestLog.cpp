/*
 * Tracks the quests in play and the saved pool that new ones are drawn from. A draw takes an id
 * out of the pool, adding puts it in play, and removing clears its progress and returns it to the
 * pool. Each of these steps saves the list it changed at once.
 */
#include "foundation/profile/QuestLog.h"

#include <optional>

#include "engine/core/Random.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/JsonHelper.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

constexpr int kQuestsInPlay = 5;

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

/// Nothing when the text is not a list of quests.
std::optional<std::vector<int>> ReadIds(const std::string& saved) {
  const auto ids = Json::Parse(saved)["Items"].AsInts();
  // One id outside the enumeration rejects the whole list, while an empty list passes this check.
  const auto isQuest = [](int id) { return id >= 0 && id < CountOf<TypeQuest>(); };
  return ids && std::ranges::all_of(*ids, isQuest) ? ids : std::nullopt;
}

void SavePool(const std::vector<int>& pool) { PlayerDataManager::SetDataIdQuest(JsonHelper::ToJson(pool)); }

void ClearProgress(int id) { PlayerDataManager::UpdateProcessQuest(static_cast<TypeQuest>(id), 0); }

}  // namespace

void QuestLog::UpdateQuest(TypeQuest type, int amount, const Action& actComplete) {
  const int id = ToInt(type);
  if (!Contains(listIdCurrentQuest, id)) return;
  const int progress = SaturatingAdd(PlayerDataManager::GetProcessQuest(type), amount);
  PlayerDataManager::UpdateProcessQuest(type, progress);
  // Raised after the save, so a listener that reads the stored progress gets the new value.
  EventManager::Instance().Raise(EventUpdateUiQuest(id));
  // Progress is not capped at the target: with a target of 3, the callback runs at 3 and again at
  // 4.
  if (actComplete && progress >= Tables().dataQuests.listDataQuests.at(id).amount) actComplete();
}

void QuestLog::InitDataQuestStart() {
  if (PlayerDataManager::GetDataIdQuest().empty()) ResetAllDataQuest();
  if (const auto saved = ReadIds(PlayerDataManager::GetDataIdCurrentQuest())) {
    listIdCurrentQuest = *saved;
    return;
  }
  listIdCurrentQuest.clear();
  // Each draw shrinks the saved pool before the next, so a full pool of 18 gives five different
  // quests and keeps 13.
  for (int drawn = 0; drawn < kQuestsInPlay; ++drawn) AddNewQuest(GetNewQuest());
}

void QuestLog::ResetAllDataQuest() {
  for (const int id : ArrIdQuests) ClearProgress(id);
  SavePool({ArrIdQuests.begin(), ArrIdQuests.end()});
}

int QuestLog::GetNewQuest() {
  std::vector<int> pool = LoadPool();
  const int id = Random::Pick(pool);
  std::erase(pool, id);
  SavePool(pool);
  return id;
}

void QuestLog::AddNewQuest(int id) {
  listIdCurrentQuest.push_back(id);
  SaveCurrent();
}

void QuestLog::RemoveQuest(int id) {
  // The id leaves the list in play first, because a pool that has to be rebuilt omits whatever is
  // in play.
  std::erase(listIdCurrentQuest, id);
  SaveCurrent();
  ClearProgress(id);
  AddPoolQuest(id);
}

void QuestLog::AddPoolQuest(int idQuest) {
  std::vector<int> pool = LoadPool();
  // A pool just rebuilt, or refilled by a reset, can hold the id already; a second entry would
  // raise its chance of being drawn.
  if (!Contains(pool, idQuest)) pool.push_back(idQuest);
  SavePool(pool);
}

std::vector<int> QuestLog::LoadPool() const {
  if (const auto saved = ReadIds(PlayerDataManager::GetDataIdQuest()); saved && !saved->empty()) return *saved;
  // A pool that is damaged or used up starts again from all that is not in play.
  std::vector<int> pool(ArrIdQuests.begin(), ArrIdQuests.end());
  std::erase_if(pool, [this](int id) { return Contains(listIdCurrentQuest, id); });
  return pool;
}

void QuestLog::SaveCurrent() const { PlayerDataManager::SetDataIdCurrentQuest(JsonHelper::ToJson(listIdCurrentQuest)); }

}  // namespace pyre
