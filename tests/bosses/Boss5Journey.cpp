#include "battle/level/MapController.h"
#include "bosses/boss5/Boss5Controller.h"
#include "enemies/EveryEnemyJourney.h"
#include "enemies/carriers/CarrierGuns.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

const EnemyCase kBosses[] = {
    {"VyBoss5", "", EnemyCase::kStays | EnemyCase::kWreckStays},
};
INSTANTIATE_TEST_SUITE_P(Boss5, EveryEnemyJourney, testing::ValuesIn(kBosses), EnemyCase::NameOf);

const std::vector<std::string> kEggs = {"egg-1l", "egg-1r", "egg-2l", "egg-2r", "egg-3l", "egg-3r"};

class Boss5Journey : public GiantTest {
 protected:
  void Meet() {
    GiantTest::Meet("{enemy: VyBoss5}");
    boss = dynamic_cast<Boss5::Boss5Controller*>(giant.Get());
  }

  static bool CanBeHit(const PartEnemy& part) { return part.componentData->colTakeDamage->IsEnabled(); }

  /// Waits for the part to open, and kills it.
  void KillWhenOpen(PartEnemy& part, float patience = 12) {
    WatchUntil([&] { return CanBeHit(part); }, patience);
    part.HP(part.hpMax);
  }
  void KillWhenOpen(const std::string& part) { KillWhenOpen(Part(part)); }

  /// What can be hit now, killed; its fire spiders hang from the field, so are found by what they are.
  Names KillTargets() const {
    Names killed;
    for (EnemyController* target : giant->GetListEnemyCanAttack()) {
      killed.push_back(target->GetNode()->Name());
      target->HP(target->hpMax);
    }
    return killed;
  }

  std::string TopClip(const std::string& spider) const {
    const TrackEntry* entry = dynamic_cast<GunTopFollow&>(Part(spider)).clips.skeleton->GetCurrent(0);
    return entry ? entry->Name() : "";
  }

  Ref<Boss5::Boss5Controller> boss;
};

TEST_F(Boss5Journey, IsFoughtPhaseByPhaseAndTheGroundScrollsAgainAfterItInEveryLife) {
  StartSandbox();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet();
    // Its frame comes down and stops the ground; the eggs open with their first salvo.
    WatchUntil([&] { return !Targets().empty(); }, 15);
    EXPECT_FALSE(Battle().mapController->isRunUpdateBackground);
    for (const std::string& egg : kEggs) KillWhenOpen(egg);
    EXPECT_EQ(boss->numberPartGunPhase_1, 1);
    // The fire spider hangs from the field, not from the frame.
    KillWhenOpen(*Ref<PartEnemy>(boss->gunLaze.Get()));
    EXPECT_EQ(boss->numberPartGunPhase_1, -1);
    // The head attacks once the spider is in the middle, then its monster.
    KillWhenOpen("spider-head");
    KillWhenOpen("monster");
    // The last phase: the top spiders and the second fire spider, then the heart once alone, then the frame.
    Names seen;
    while (!giant->isDie) {
      WatchUntil([&] { return giant->isDie || !Targets().empty(); }, 20);
      for (const std::string& target : KillTargets()) seen.push_back(target);
    }
    EXPECT_THAT(seen, Contains("heart"));
    EXPECT_TRUE(Battle().mapController->isRunUpdateBackground);
    // Its wreck stays, its web torn a moment later.
    Watch(1.5f);
    EXPECT_TRUE(giant->IsActive());
    EXPECT_TRUE(giant->GetNode()->Find("web-torn")->IsActive());
    Battle().RemoveEnemy(giant, true);
  }
}

TEST_F(Boss5Journey, AfterATopSpiderDiesTheOneThatFiresIsTheOneThatStrikes) {
  StartSandbox();
  Meet();
  WatchUntil([&] { return !Targets().empty(); }, 15);
  Kill({"top-l"});
  for (int volley = 0; volley < 4; ++volley) {
    boss->GunsTopShoot();
    // Only the living spider is left to draw; the dead one keeps its death clip.
    EXPECT_EQ(TopClip("top-r"), "attack");
    EXPECT_NE(TopClip("top-l"), "attack");
    Watch(0.5f);
  }
  Kill({"top-r"});
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  boss->GunsTopShoot();
  Watch(0.5f);
  EXPECT_EQ(EnemyBulletCount(), 0);
}

TEST_F(Boss5Journey, SalvosOrderedBeforeItsDeathNeverFire) {
  StartSandbox();
  Meet();
  WatchUntil([&] { return !Targets().empty(); }, 15);
  Watch(5.5f);
  boss->StartRoutine(boss->IEGunBottomShoot());
  giant->ForceDie();
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  Watch(2.5f);
  EXPECT_EQ(EnemyBulletCount(), 0);
}

TEST_F(Boss5Journey, ItsSpiderNeverWalksToWhereItJustWas) {
  StartSandbox();
  Meet();
  // Its walks draw from a bag of points that is filled again, all but the last, when one is left.
  std::vector<Node*> chosen;
  for (int walk = 0; walk < 12; ++walk) {
    std::vector<Ref<Node>> before = boss->listTmpPoints;
    if (before.size() == 1) before = boss->listTransPoints;
    boss->MoveRandomBigSpider({}, 0);
    for (const Ref<Node>& point : before) {
      if (std::ranges::find(boss->listTmpPoints, point) == boss->listTmpPoints.end()) chosen.push_back(point);
    }
  }
  ASSERT_EQ(chosen.size(), 12u);
  EXPECT_THAT((std::vector{chosen[0], chosen[1]}),
              testing::UnorderedElementsAre(boss->listTransPoints[0].Get(), boss->listTransPoints[1].Get()));
  for (std::size_t walk = 1; walk < chosen.size(); ++walk) EXPECT_NE(chosen[walk], chosen[walk - 1]);
}

TEST_F(Boss5Journey, ADeadFireSpiderClimbsBackToTheWebAndHides) {
  StartSandbox();
  Meet();
  PartEnemy& spider = *Ref<PartEnemy>(boss->gunLaze.Get());
  const float hung = spider.GetNode()->LocalPosition().y;
  KillWhenOpen(spider, 20);
  EXPECT_LT(spider.GetNode()->LocalPosition().y, hung - 3);
  EXPECT_TRUE(spider.IsActive());
  float highest = spider.GetNode()->LocalPosition().y;
  WatchUntil(
      [&] {
        if (spider.IsActive()) highest = std::max(highest, spider.GetNode()->LocalPosition().y);
        return !spider.IsActive();
      },
      8);
  EXPECT_NEAR(highest, hung, 0.3f);
}

TEST_F(Boss5Journey, IsBeatenAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: VyBoss5}]", 30, difficulty);
    WatchUntil(
        [] { return Battle().listEnemy.size() == 1 && Battle().listEnemy.front()->typeEnemy == TypeEnemy::VyBoss5; },
        10);
    giant = Battle().listEnemy.front();
    while (!giant->isDie) {
      WatchUntil([&] { return giant->isDie || !Targets().empty(); }, 30);
      KillTargets();
    }
    game->UntilScreen("UiVictory");
  }
}

}  // namespace
}  // namespace pyre
