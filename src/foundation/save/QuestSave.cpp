/*
 * Binds the state of quests and the feather event to saved entries. The constants fix the store,
 * key text and default of each value, and the accessors forward to them, with range checks on most
 * of the numbers they read. Constructing a constant also enters it in SavedKeyCatalog, so the
 * accessors must not run before this file's static initialization. Times and quest lists pass
 * through as plain strings, without being parsed.
 */
#include "foundation/save/QuestSave.h"

#include "foundation/save/SavedKey.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

// The head of a family, with one entry per quest type whose name is appended to this text. The
// text is the stored name, so changing it leaves existing progress unread.
const SavedKey<int> kProcessQuest(Store::Protected, "PROCESS_QUEST");
const SavedKey<std::string> kDataIdQuest(Store::Protected, "QUEST");
const SavedKey<std::string> kDataIdCurrentQuest(Store::Protected, "CURRENT_QUEST");
const SavedKey<std::string> kTimeResetQuest(Store::Protected, "TimeResetQuest");
const SavedKey<std::string> kTimeReplaceQuest(Store::Protected, "TimeReplaceQuest");
// A save without this entry starts with the replacement available.
const SavedKey<bool> kReplaceQuest(Store::Protected, "REPLACE_QUEST", true);
const SavedKey<int> kExpChest(Store::Protected, "Exp_Chest_Quest");
const SavedKey<int> kCurrentChest(Store::Protected, "CURRENT_CHEST");

const SavedKey<std::string> kEventCode(Store::Device, "EVENT_CODE");
const SavedKey<std::string> kDataEvent(Store::Device, "DATA_EVENT");
// Starts at 4, not 0, when nothing is stored.
const SavedKey<int> kNumberEventLoop(Store::Cloud, "NUMBER_EVENT_LOOP", 4);
const SavedKey<bool> kReceiveRewardEventLoop(Store::Protected, "DATA_RECEIVE_REWARD_EVENT_LOOP");
const SavedKey<int> kNumberFeather(Store::Protected, "NumberFeather");
const SavedKey<int> kNumberVideoEventLoop(Store::Protected, "NumberVideoFeather", 5);
// The key texts of this constant and the next do not follow the constants' names. The catalog goes
// by the text, so "TimeLoginEventLoop" there means the shop's time.
const SavedKey<std::string> kTimeLoginShopEventLoop(Store::Protected, "TimeLoginEventLoop");
const SavedKey<std::string> kTimeLoginEventLoop(Store::Protected, "TimeLoginEvent");

}  // namespace

// Negative progress reads as 0; there is no upper limit, so callers compare it with the quest's
// goal themselves.
int QuestSave::GetProcessQuest(TypeQuest type) { return std::max(kProcessQuest.With(type).Get(), 0); }
void QuestSave::UpdateProcessQuest(TypeQuest type, int progress) { kProcessQuest.With(type).Set(progress); }
std::string QuestSave::GetDataIdQuest() { return kDataIdQuest.Get(); }
void QuestSave::SetDataIdQuest(const std::string& list) { kDataIdQuest.Set(list); }
std::string QuestSave::GetDataIdCurrentQuest() { return kDataIdCurrentQuest.Get(); }
void QuestSave::SetDataIdCurrentQuest(const std::string& list) { kDataIdCurrentQuest.Set(list); }
std::string QuestSave::GetTimeResetQuest() { return kTimeResetQuest.Get(); }
void QuestSave::SetTimeResetQuest(const std::string& time) { kTimeResetQuest.Set(time); }
std::string QuestSave::GetTimeReplaceQuest() { return kTimeReplaceQuest.Get(); }
void QuestSave::SetTimeReplaceQuest(const std::string& time) { kTimeReplaceQuest.Set(time); }
bool QuestSave::IsReplaceQuest() { return kReplaceQuest.Get(); }
void QuestSave::SetReplaceQuest(bool isAvailable) { kReplaceQuest.Set(isAvailable); }
int QuestSave::GetExpChest() { return kExpChest.GetClamped(0, kLargestCount); }
void QuestSave::SetExpChest(int points) { kExpChest.Set(points); }
int QuestSave::GetCurrentChest() {
  // With 5 chests, 0 to 4 are accepted and 5 or -1 reads as the default 0. The cast comes before
  // the subtraction, so an empty table gives an upper bound of -1 and the result is still 0; a
  // caller must not index an empty table with it.
  return kCurrentChest.GetWithin(0, static_cast<int>(Tables().dataQuests.dataRewardChests.size()) - 1);
}
void QuestSave::SetCurrentChest(int index) { kCurrentChest.Set(index); }

std::string QuestSave::GetEventCode() { return kEventCode.Get(); }
void QuestSave::SetEventCode(const std::string& code) { kEventCode.Set(code); }
void QuestSave::SetDataEvent(const std::string& data) { kDataEvent.Set(data); }
int QuestSave::GetNumberEventLoop() { return kNumberEventLoop.GetClamped(0, kLargestCount); }
void QuestSave::SetNumberEventLoop(int rotations) { kNumberEventLoop.Set(rotations); }
// Each id has an entry of its own: id 3 is appended to the key as "3".
bool QuestSave::IsReceiveRewardEventLoop(int id) { return kReceiveRewardEventLoop.With(id).Get(); }
void QuestSave::SetReceiveRewardEventLoop(int id, bool isActive) { kReceiveRewardEventLoop.With(id).Set(isActive); }
int QuestSave::GetNumberFeather() { return kNumberFeather.GetClamped(0, kLargestCount); }
// Unlike the other setters here, this one adds: with 30 stored, 5 gives 35 and -10 gives 20.
void QuestSave::SetNumberFeather(int amount) { AddTo(kNumberFeather, amount); }
int QuestSave::GetNumberVideoEventLoop() { return kNumberVideoEventLoop.GetClamped(0, kLargestCount); }
void QuestSave::SetNumberVideoEventLoop(int videosLeft) { kNumberVideoEventLoop.Set(videosLeft); }
std::string QuestSave::GetTimeLoginShopEventLoop() { return kTimeLoginShopEventLoop.Get(); }
void QuestSave::SetTimeLoginShopEventLoop(const std::string& time) { kTimeLoginShopEventLoop.Set(time); }
// The fallback is itself a saved value, so it is passed at the call and not fixed in the constant.
// It is read even when the event has its own time.
std::string QuestSave::GetTimeLoginEventLoop() { return kTimeLoginEventLoop.GetOr(GetTimeLoginShopEventLoop()); }
void QuestSave::SetTimeLoginEventLoop(const std::string& time) { kTimeLoginEventLoop.Set(time); }

}  // namespace pyre
