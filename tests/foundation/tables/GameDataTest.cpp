/*
 * Reads the shipped tables and checks both their rules and their figures. Tests of refusal lay a
 * small change over a shipped table and expect loading to fail, while the others look up rewards,
 * pictures, ranks and enemies at the edges of their ranges. The last ones treat the tables as a
 * whole: they ask how units can be won, and play through the campaign's income to see whether it
 * pays for the expected upgrades.
 */
#include "foundation/tables/GameData.h"

#include "engine/data/Content.h"
#include "foundation/tables/enemies/EnemyRecords.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using enum TypeGift;
using testing::HasSubstr;
using testing::ThrowsMessage;

using GameDataTest = EngineTest;

Data Yaml(const std::string& text) { return Data::Parse(text, "test"); }

/// Expects a shipped table to fail with `fault` once `change` is laid over it.
template <class Table>
void ExpectRefused(const std::string& name, const std::string& change, const std::string& fault) {
  // The rest of the table stays as shipped, so a failure comes from the change alone.
  const Data changed = Content::Table<Data>(name).MergedWith(Yaml(change));
  EXPECT_THAT([&] { Read<Table>(changed); }, ThrowsMessage<ContentError>(HasSubstr(fault))) << change;
}

TEST_F(GameDataTest, ATableThatBreaksItsRulesFailsToLoad) {
  // A list in the change replaces the shipped list whole, which leaves two entries here. Maps are
  // merged key by key instead, so the quest marked (remove) below leaves 53 of 54.
  ExpectRefused<PlayerData>("dragons", "listConfigDragonForce: [1, 2]", "exactly 13");
  ExpectRefused<PlayerData>("dragons", "maxBackup: 9", "listDiamondBackup");
  ExpectRefused<DataUpgradeDragon>("upgrades", "fragmentEvolvePet: [0, 1]", "at least 10");
  // Two equal neighbours already break the rule, since the ranks must rise at each step.
  ExpectRefused<DragonSoulData>("soul", "lvlRank: [1, 9, 9, 20]", "rising");
  ExpectRefused<ShopChestData>("chests", "listGiftPetChest: {Fragment_Pet_Random: 5}", "even");
  ExpectRefused<DataQuests>("quests", "listDataQuests: {Play_Pet: (remove)}", "exactly 54");
  ExpectRefused<DataUi>("gifts", "listDataGifts: {Gem: {icon: icons/none}}", "no sprite");
  ExpectRefused<EventLoopConfig>("event", "dataDefault: broken", "JSON");
}

TEST_F(GameDataTest, AGiftThatItsRoadCannotGrantFailsToLoad) {
  // The gift exists, but not every way of giving can grant it. The table is refused on loading,
  // before a player could claim such a reward.
  ExpectRefused<ShopChestData>("chests", "listGiftRSChest: {King_Chest: 1}", "King_Chest cannot");
  ExpectRefused<ConfigOfflineReward>("offline", "listGift: [{type: Booster_Random, amount: 1, time: 1}]", "cannot");
  ExpectRefused<IapConfig>("packs", "dictInfoPackage: {GEM_1: {listRewardPack: {Dragon07: 1}}}", "cannot");
  ExpectRefused<IapConfig>("packs", "dictInfoPackage: {GEM_1: {listRewardPack: {Fragment_RS_Random: 2}}}", "cannot");
  ExpectRefused<IapConfig>("packs", "dictInfoPackage: {PREMIUM_7DAY: {listRewardPack: {Feather: 2}}}", "cannot");
}

TEST_F(GameDataTest, LaterLevelsPayByRule) {
  const RewardCampaign& campaign = Tables().DataRewardCampaign;
  const auto reward = [&](int lvl, TypeModeLevel mode = TypeModeLevel::Easy) {
    return campaign.GetRewardCampain(lvl, mode).dictGifts;
  };
  // Levels count from 0 here. The base is taken from 58 because 59 is a tenth level, with a reward
  // of its own.
  const int base = AmountOf(reward(58), Coin);
  EXPECT_EQ(reward(59), campaign.listRewardEasyMode[59].dictGifts);
  // The first level paid by rule. The comparison covers the order of the gifts as well as their
  // amounts.
  EXPECT_EQ(reward(60), (GiftList{{Coin, base + 20}, {Gem, 1}, {Honor, 1}, {campaign.listFragmentDragon[0], 10}}));
  EXPECT_EQ(AmountOf(reward(63), Gem), 2);
  // Levels 60 to 68 add 20 coins each, and the tenth level, 69, adds 200: base + 180 + 200.
  EXPECT_EQ(AmountOf(reward(69), Coin), base + 9 * 20 + 200);
  EXPECT_EQ(AmountOf(reward(69, TypeModeLevel::Heroeic), Gem), 15);
  // Normal pays four thirds of the Easy coins, rounded: 100 would become 133.
  EXPECT_EQ(AmountOf(reward(60, TypeModeLevel::Normal), Coin), RoundToInt(static_cast<float>(base + 20) * 4 / 3));
  EXPECT_EQ(reward(77, TypeModeLevel::Heroeic).back().type, campaign.listFragmentRS[1]);
}

TEST_F(GameDataTest, LookUpsHoldAtTheirEdges) {
  const auto offline = Read<ConfigOfflineReward>(Yaml("{maxTime: 8, listGift: [{type: Gem, amount: 3, time: 2}]}"));
  // Three gems for every 2 units of time make 4.5 after 3 units, which is cut to 4.
  EXPECT_EQ(offline.GetReward(3), (GiftList{{Gem, 4}}));
  // No time away gives an empty list, not a gift with amount 0.
  EXPECT_TRUE(offline.GetReward(0).empty());

  const GameData& tables = Tables();
  // A number that belongs to no gift gets the coin's picture instead of an error.
  EXPECT_EQ(tables.dataUI.GetInfoGift(static_cast<TypeGift>(500)).icon.id, "icons/coin");
  EXPECT_EQ(tables.dataUI.GetInfoFragmentRS(9).strName(), "Heartmoon Fragments");
  // Levels outside the badges are held to the nearest one: 0 shows the first and 99 the fifteenth.
  EXPECT_EQ(tables.dataUILobby.GetIconVip(0).id, "badges/vip1");
  EXPECT_EQ(tables.dataUILobby.GetIconVip(99).id, "badges/vip15");
  // A fresh save owns pet 0 but not pet 1, so the second icon is the grey one.
  EXPECT_FALSE(tables.dataUILobby.GetIconPet(0).isGreyed);
  EXPECT_TRUE(tables.dataUILobby.GetIconPet(1).isGreyed);
  EXPECT_EQ(tables.dataUIIngame.listSpriteSkillRS.back().id, "skills/rune10-active");
  // One point short of the threshold in row 4 still ranks as 3, whereas the VIP level below is
  // reached at exactly its points.
  EXPECT_EQ(tables.honorConfig.RankOf(tables.honorConfig.listHonor[4].numHonor - 1), 3);
  EXPECT_EQ(tables.configDataVip.LevelOf(tables.configDataVip.PointVip[1].pointVip), 2);
  EXPECT_EQ(tables.configDataVip.PointVip[0].listBenefit[0].GetBenefit(), "Dragon attack +2%");
}

TEST_F(GameDataTest, EnemyFilesMergeAndKeepTheirClasses) {
  ListDataEnemy enemies;
  enemies.Add(Yaml("Enemy_A1: {hp: 50, atk: 10, moveSpeed: 3}"));
  enemies.Add(Yaml(
      "Enemy_S2_AI: {class: EnemyDataS2, hp: 200, atk: 20, moveSpeed: 1, intervalMainGun: 4, intervalSmallGun: 2}"));
  // The row's class entry decides which record is built, and As hands it out only as that type.
  // Enemy_A1 names no class, so asking for EnemyDataS2 throws.
  EXPECT_EQ(enemies.Get(TypeEnemy::Enemy_S2_AI).As<EnemyDataS2>().intervalMainGun, 4);
  EXPECT_THROW(enemies.Get(TypeEnemy::Enemy_A1).As<EnemyDataS2>(), ContentError);
  EXPECT_THROW(enemies.Get(TypeEnemy::None), ContentError);
  // A second row for the same enemy is refused even though it equals the first.
  EXPECT_THROW(enemies.Add(Yaml("Enemy_A1: {hp: 50, atk: 10, moveSpeed: 3}")), ContentError);
}

TEST_F(GameDataTest, EveryUnitHasAWayToBeWon) {
  const GameData& tables = Tables();
  const auto namesOf = [&](auto matches) {
    std::vector<std::string> names;
    for (const TypeGift gift : ValuesOf<TypeGift>()) {
      // Gifts that are not a whole unit, such as coins or fragments, have no row and are skipped.
      // Names come out in the order of the enum, which the ordered matches below rely on.
      if (WholeUnitOf(gift) && matches(tables.RowOf(*WholeUnitOf(gift)))) names.push_back(NameOf(gift));
    }
    return names;
  };
  EXPECT_THAT(
      namesOf([](const InfoUnitData& row) { return row.rankDefault == 5 && row.typeUnlock == TypeUnlock::DIAMOND; }),
      testing::ElementsAre("Dragon05", "Dragon06", "Dragon08", "Dragon10"))
      << "the shop has pictures of only these";
  EXPECT_THAT(namesOf([](const InfoUnitData& row) { return row.typeUnlock == TypeUnlock::EVENT; }),
              testing::UnorderedElementsAre("Dragon07", "Dragon11", "Dragon12", "Dragon13", "Pet07", "Pet08", "Pet09",
                                            "Pet10", "RS07", "RS08", "RS09", "RS10"));
  // The unit that is won by the seven-day login must be the prize of its last day, and there may
  // be no other.
  EXPECT_THAT(namesOf([](const InfoUnitData& row) { return row.typeUnlock == TypeUnlock::_7DAY; }),
              testing::ElementsAre(NameOf(tables.sevenDayLogin.data.back().typeGift)));
}

/// A player who wins each level once on Easy and spends on the first dragon as soon as possible.
struct ThriftyPlayer {
  // Assumed income from each level, on top of its listed reward.
  static constexpr int kCoinsPickedUp = 100;

  void Win(int level) {
    // The player's levels count from 1 and the reward table from 0.
    const GiftList gifts = Tables().DataRewardCampaign.GetRewardCampain(level - 1, TypeModeLevel::Easy).dictGifts;
    coins += AmountOf(gifts, Coin) + kCoinsPickedUp;
    // Fragments for any dragon serve the first one as well, so both kinds go into one purse.
    fragments += AmountOf(gifts, Fragment_Dragon01) + AmountOf(gifts, Fragment_Dragon_ALL);
    while (Upgrade()) continue;
  }

  bool Upgrade() {
    const DataUpgradeDragon& prices = Tables().dataUpgradeDragon;
    const UnitGrade next = grade.Next(Tables().dataGameConfig.levelDragonUpgradeMax);
    const bool evolves = next.star > grade.star;
    // A reference, so that the price is taken from the purse that pays: fragments for a new star,
    // coins for a level.
    int& purse = evolves ? fragments : coins;
    // The evolution price is looked up by the star the dragon has now, the coin price by the grade
    // it is about to reach.
    const int price =
        evolves ? prices.fragmentEvolveDragon.at(grade.star) : prices.CoinUpgradeDragon(next.level, next.star);
    // The next grade is the one thing on sale, so a lack of fragments stops the player however
    // many coins are left.
    if (purse < price) return false;
    purse -= price;
    grade = next;
    return true;
  }

  int coins = 0;
  int fragments = 0;
  UnitGrade grade;
};

TEST_F(GameDataTest, TheCampaignPaysForTheDragonThatTheLevelsExpect) {
  const GiftList first = Tables().DataRewardCampaign.GetRewardCampain(0, TypeModeLevel::Easy).dictGifts;
  // The first win alone must cover the first upgrade, without the coins picked up on the way.
  EXPECT_GE(AmountOf(first, Coin), Tables().dataUpgradeDragon.CoinUpgradeDragon(1, 1)) << "the tutorial's upgrade";

  // The figures of docs/balance.md.
  const std::map<int, float> expectedDps = {{3, 800}, {9, 1600}, {19, 2200}, {29, 3100}, {39, 3500}};
  ThriftyPlayer player;
  // Each level has to be won in turn, because coins and grade carry over; the damage is compared
  // at the five listed levels.
  for (int level = 1; level < 40; ++level) {
    player.Win(level);
    if (!expectedDps.contains(level)) continue;
    EXPECT_GE(Tables().playerData.DpsAt(player.grade), expectedDps.at(level)) << "after level " << level;
  }
}

}  // namespace

}  // namespace pyre
