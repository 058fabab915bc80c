/*
 * Reads the daily quests, their reward chests and the group icons, and checks each set's size
 * against the enum it belongs to.
 */
#include "foundation/tables/rewards/DataQuests.h"

#include "foundation/tables/TableRules.h"

namespace pyre {

// All three are required, so a quest that pays no gems has to say 0.
void RewardQuest::Bind(Fields& fields) {
  fields.Required("Coin", Coin);
  fields.Required("Gem", Gem);
  fields.Required("EXP", EXP);
}

void DataElementQuest::Bind(Fields& fields) {
  RequirePositive(fields, "amount", amount);
  fields.Required("name", _nameQuest);
  fields.Required("text", _Des);
  fields.Required("link", typeLink);
  fields.Required("group", typeGroup);
  fields.Required("reward", dataReward);
}

void DataRewardChestQuest::Bind(Fields& fields) {
  fields.Required("typeChest", typeChest);
  fields.Required("title", title);
  fields.Required("icon", icon);
  RequirePositive(fields, "exp", exp);
  RequireGifts(fields, "rewards", rewards, GiftRoad::Drawn);
}

void DataQuests::Bind(Fields& fields) {
  // The map's keys are distinct and its size must equal the number of quest types, so no type is
  // missing. It iterates in enum order, which puts the quests into the list by rising `id`.
  std::map<TypeQuest, DataElementQuest> quests;
  RequireExactly(fields, "listDataQuests", quests, CountOf<TypeQuest>());
  for (auto& [type, quest] : quests) {
    quest.id = ToInt(type);
    listDataQuests.push_back(std::move(quest));
  }
  RequireExactly(fields, "dataRewardChests", dataRewardChests, CountOf<TypeChestQuest>());
  fields.Required("gemNextQuest", gemNextQuest);
  RequireExactly(fields, "listSprIcon", listSprIcon, CountOf<TypeGroupQuest>());
}

}  // namespace pyre
