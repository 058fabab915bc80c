/*
 * Reads the feather event's settings and rejects a table whose built-in schedule does not fit the
 * event. The schedule is JSON held in a string, so Bind reads the string first and then has
 * CheckMilestones parse it and test it round by round. The art lists must match the number of
 * rounds, so that a round's value can index them.
 */
#include "foundation/tables/rewards/EventLoopConfig.h"

#include "engine/data/Json.h"
#include "foundation/tables/TableRules.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {
namespace {

void CheckMilestones(Fields& fields, const Json& document) {
  const Json::Array& rounds = document["data"]["ListRewards"].Items();
  ExpectOf(fields, "dataDefault", std::ssize(rounds) == CountOf<TypeEventLoop>(),
           "must be JSON with rewards for every round");
  for (const Json& round : rounds) {
    const Json::Array& milestones = round["Rewards"].Items();
    ExpectOf(fields, "dataDefault", std::ssize(milestones) == EventLoopConfig::kMilestonesPerRound,
             "needs twelve milestones in every round");
    // The rates must rise from one milestone to the next within a round; each round is checked by
    // itself, so the next may start low again.
    ExpectRising(fields, "dataDefault", milestones, [](const Json& milestone) { return milestone["rate"].AsInt(); });
    for (const Json& milestone : milestones) {
      // A milestone without an itemID becomes None, which the Event road refuses, so the omission
      // fails the table.
      const auto gift = static_cast<TypeGift>(milestone["itemID"].AsInt(ToInt(TypeGift::None)));
      ExpectGrantable(*fields.Take("dataDefault"), GiftRoad::Event, gift);
    }
  }
}

}  // namespace

void EventLoopConfig::Bind(Fields& fields) {
  fields.Required("conditionLevel", conditionLevel);
  fields.Required("numberFeatherEnemyNormal", numberFeatherEnemyNormal);
  fields.Required("numberFeatherBoss", numberFeatherBoss);
  fields.Required("numberFeatherDailyQuest", numberFeatherDailyQuest);
  fields.Required("numberFeatherNormalChest", numberFeatherNormalChest);
  fields.Required("numberFeatherSpecialChest", numberFeatherSpecialChest);
  RequireAtLeast(fields, "listCountFeathersPackage", listCountFeathersPackage, 1);
  fields.Required("dataDefault", dataDefault);
  CheckMilestones(fields, Json::Parse(dataDefault));

  const int rounds = CountOf<TypeEventLoop>();
  RequireExactly(fields, "listSprBg", listSprBg, rounds);
  RequireExactly(fields, "listSprLight", listSprLight, rounds);
  RequireExactly(fields, "listSprIconDragon", listSprIconDragon, rounds);
  RequireExactly(fields, "listSprIconPet", listSprIconPet, rounds);
  RequireExactly(fields, "listSprIconRS", listSprIconRS, rounds);
  // Made from listSprBg and not read from the table, so it must come after that list is filled.
  listSprBgDisable = Greyed(listSprBg);
}

}  // namespace pyre
