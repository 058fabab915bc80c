/*
 * Takes the Vy giants through the shared enemy suite and then through their own fights: which
 * parts can be hit in which phase, when the body opens, what keeps firing, and how the wreck
 * leaves. The tests meet a giant, wait until it has targets, kill parts by name and compare the
 * names still open. Many then meet the same pooled object again, to see that scale, wounds, marks
 * and timers of the earlier life are gone. Beams are counted apart from bullets, through the
 * lasers under the giant's node.
 */
#include "battle/effects/FXStomping.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "enemies/EveryEnemyJourney.h"
#include "engine/animation/Animator.h"
#include "foundation/tables/enemies/EnemyRecords.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const EnemyCase kVyGiants[] = {
    {"VyC5_AI", "y: 2", EnemyCase::kStays},
    {"VyMT1", "y: 2", EnemyCase::kStays},
    {"VyC4_AI", "y: 2", EnemyCase::kStays},
    {"VyC1_PathLoop", "path: boss-enter, loop: boss-eight", EnemyCase::kStays},
    {"VyC3_AI", "y: 2", EnemyCase::kStays},
    {"VyS2_AI", "y: 2", EnemyCase::kStays},
    {"VyC2_AI", "y: 2", EnemyCase::kStays},
    {"VyC6_PathLoop", "path: boss-enter, loop: boss-round", EnemyCase::kStays},
    {"VyC6_2_PathLoop", "path: boss-enter, loop: boss-round", EnemyCase::kStays},
};
INSTANTIATE_TEST_SUITE_P(VyGiants, EveryEnemyJourney, testing::ValuesIn(kVyGiants), EnemyCase::NameOf);

class VyGiantsJourney : public GiantTest {
 protected:
  VyGiantsJourney() { StartSandbox(); }

  /// How many of the eye's beams burn now.
  int BurningBeams() const {
    int burning = 0;
    Node* lasers = giant->GetNode()->Find("laserParticles");
    // A giant without this node simply has no beams, which lets the test over several kinds ask
    // the question of each.
    if (!lasers) return 0;
    // Each child is taken to carry a DirectionLaser, so other nodes must not be put under this
    // one.
    for (const auto& laser : lasers->Children()) burning += laser->Get<DirectionLaser>()->IsAttacking() ? 1 : 0;
    return burning;
  }
};

// The phases open in order: the eye and left sting, then the right sting with both pincers, then
// the body. The second round shows that the order starts afresh.
TEST_F(VyGiantsJourney, TheReefTyrantOpensByPhasesInEachLife) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet("{enemy: VyC5_AI, y: 2}");
    EXPECT_THAT(Targets(), IsEmpty());
    WatchUntil([&] { return !Targets().empty(); });
    EXPECT_THAT(Targets(), UnorderedElementsAre("eye", "sting-l"));
    // The eye alone keeps the first phase, and the left tail fights on.
    Kill({"eye"});
    EXPECT_THAT(Targets(), ElementsAre("sting-l"));
    Kill({"sting-l"});
    EXPECT_THAT(Targets(), UnorderedElementsAre("sting-r", "pincer-l", "pincer-r"));
    Kill({"sting-r", "pincer-l"});
    // One pincer left is enough to keep the body closed.
    EXPECT_FALSE(giant->IsCanAttack());
    Kill({"pincer-r"});
    EXPECT_TRUE(giant->IsCanAttack());
    giant->HP(giant->hpMax);
    EXPECT_TRUE(giant->isDie);
    // The wreck takes its time to leave, and the next round starts only once it has gone.
    WatchUntil([&] { return !giant->IsActive(); }, 40);
  }
}

TEST_F(VyGiantsJourney, TheEyesBeamsBurnInTurnAndGoOutWithIt) {
  Meet("{enemy: VyC5_AI, y: 2, firstShot: 0.1}");
  WatchUntil([&] { return BurningBeams() > 0; });
  Watch(1.4f);
  // The watch begins with the first beam, and 1.4 seconds later at least five must burn together.
  EXPECT_GE(BurningBeams(), 5);
  Kill({"eye"});
  EXPECT_EQ(BurningBeams(), 0);
  // Beams light one after another, so the longer look makes sure that none still waiting its turn
  // lights after the eye has died.
  Watch(3);
  EXPECT_EQ(BurningBeams(), 0);
}

// The scythes can be hit first and the ruby about three seconds later. The head appears only when
// all three are gone, the back eye follows about a second after it, and the body comes last.
TEST_F(VyGiantsJourney, TheRubyStriderOpensItsHeadAndTailOnceItsScythesAndRubyAreGone) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet("{enemy: VyMT1, y: 2}");
    WatchUntil([&] { return !Targets().empty(); });
    EXPECT_THAT(Targets(), UnorderedElementsAre("pincer-l", "pincer-r"));
    EXPECT_FALSE(Part("head").IsActive());
    Watch(3.1f);
    EXPECT_THAT(Targets(), UnorderedElementsAre("pincer-l", "pincer-r", "ruby"));
    // The ruby first leaves the phase running until the last scythe dies.
    Kill({"ruby", "pincer-l"});
    EXPECT_FALSE(Part("head").IsActive());
    Kill({"pincer-r"});
    // The head is given one second to appear, as its opening need not fall in the frame of the
    // last kill.
    WatchUntil([&] { return Part("head").IsActive(); }, 1);
    EXPECT_THAT(Targets(), ElementsAre("head"));
    Watch(1.1f);
    EXPECT_THAT(Targets(), UnorderedElementsAre("head", "backeye"));
    Kill({"head", "backeye"});
    EXPECT_TRUE(giant->IsCanAttack());
    giant->HP(giant->hpMax);
    EXPECT_TRUE(giant->isDie);
    WatchUntil([&] { return !giant->IsActive(); }, 40);
  }
}

TEST_F(VyGiantsJourney, TheStridersRubyStopsItsBurstWhenItDies) {
  Meet("{enemy: VyMT1, y: 2}");
  WatchUntil([&] { return !Targets().empty(); });
  Kill({"pincer-l", "pincer-r"});
  // The ruby's action is started directly, so the test need not wait for the ruby's own turn.
  Part("ruby").StartPartActionByPhase(0.2f, 100);
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  WatchUntil([] { return EnemyBulletCount() > 0; }, 3);
  Kill({"ruby"});
  // The bullets already in the air are cleared at the death, so what is counted 0.8 seconds later
  // could only have been fired afterwards.
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  Watch(0.8f);
  EXPECT_EQ(EnemyBulletCount(), 0);
}

// Nine giants at three difficulties make 27 fights, each in the level number given in its row and
// each ending on the victory screen.
TEST_F(VyGiantsJourney, IsBeatenInItsLevelAtEveryDifficulty) {
  const std::tuple<const char*, TypeEnemy, int> kinds[] = {
      {"VyC5_AI, y: 2", TypeEnemy::Enemy_VyC5_AI, 30},
      {"VyMT1, y: 2", TypeEnemy::Enemy_VyMT1, 40},
      {"VyC4_AI, y: 2", TypeEnemy::Enemy_VyC4_AI, 39},
      {"VyC3_AI, y: 2", TypeEnemy::Enemy_VyC3_AI, 33},
      {"VyS2_AI, y: 2", TypeEnemy::Enemy_VyS2_AI, 38},
      {"VyC2_AI, y: 2", TypeEnemy::Enemy_VyC2_AI, 37},
      {"VyC1_PathLoop, path: boss-enter, loop: boss-eight", TypeEnemy::Enemy_VyC1_PathLoop, 36},
      {"VyC6_PathLoop, path: boss-enter, loop: boss-round", TypeEnemy::Enemy_VyC6_PathLoop, 35},
      {"VyC6_2_PathLoop, path: boss-enter, loop: boss-round", TypeEnemy::Enemy_VyC6_2_PathLoop, 31}};
  for (const auto& [wave, type, level] : kinds) {
    for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
      SCOPED_TRACE(std::string(wave) + " " + NameOf(difficulty));
      // Doubled braces come out as single ones, so the second entry for VyMT1 reads {at: 3, enemy:
      // VyMT1, y: 2}.
      StartWaves(fmt::format("[{{at: 0, enemy: Warning_Normal}}, {{at: 3, enemy: {}}}]", wave), level, difficulty);
      // Being the only enemy listed also means that the warning banner has left.
      WatchUntil([type] { return Battle().listEnemy.size() == 1 && Battle().listEnemy.front()->typeEnemy == type; },
                 10);
      // The test sets giant itself here, because it starts a level instead of calling Meet.
      giant = Battle().listEnemy.front();
      while (!giant->isDie) {
        WatchUntil([&] { return !Targets().empty(); });
        // Hitting whatever is open now, round after round, gets through the phases without knowing
        // any giant's order of parts.
        for (EnemyController* target : giant->GetListEnemyCanAttack()) target->HP(target->hpMax);
      }
      game->UntilScreen("UiVictory");
    }
  }
}

TEST_F(VyGiantsJourney, AForceKilledGiantFiresNoMore) {
  for (const char* kind :
       {"VyC5_AI, y: 2", "VyMT1, y: 2", "VyC4_AI, y: 2", "VyC3_AI, y: 2",
        "VyC1_PathLoop, path: boss-enter, loop: boss-eight", "VyC6_PathLoop, path: boss-enter, loop: boss-round",
        "VyC6_2_PathLoop, path: boss-enter, loop: boss-round"}) {
    SCOPED_TRACE(kind);
    Meet(std::string("{enemy: ") + kind + ", firstShot: 0.1}");
    // Either sign of fire will do, since a giant may open with beams, which do not count as
    // bullets.
    WatchUntil([&] { return EnemyBulletCount() > 0 || BurningBeams() > 0; });
    giant->ForceDie();
    SkornBulletManager::Instance().RemoveAllBulletEnemy();
    // The 32 looks of a quarter second cover eight seconds, so a volley that was already scheduled
    // has time to show itself.
    for (int look = 0; look < 32; ++look) {
      Watch(0.25f);
      ASSERT_EQ(EnemyBulletCount(), 0);
      ASSERT_EQ(BurningBeams(), 0);
      ASSERT_THAT(Targets(), IsEmpty());
    }
  }
}

/// The gorgon moth and the eye monster that rides on it.
class VyC4Journey : public VyGiantsJourney {
 protected:
  void MeetMoth(const std::string& wave) {
    Meet(wave);
    // The eye is kept by reference because it can leave its holder, and this path would then no
    // longer find it.
    eye = giant->GetNode()->Find("eyeAnimHolder/eyeAnimator");
  }
  // The comparison is exact: the eye must be back under its holder with no offset and at full
  // scale, not merely near it.
  bool IsEyeSeated() const {
    return eye->Parent() == giant->GetNode()->Find("eyeAnimHolder") && eye->LocalPosition() == Vec2{0, 0} &&
           eye->LocalScale() == Vec2{1, 1};
  }

  Ref<Node> eye;
};

TEST_F(VyC4Journey, CanBeHurtFromItsEyesFirstTryEvenWhenItNeverFires) {
  MeetMoth("{enemy: VyC4_AI, y: 2, shootPercent: 0}");
  WatchUntil([&] { return giant->IsEnemyInScreen(); });
  // The interval comes from the enemy's own data, so the patience below follows a change in the
  // table.
  const float interval = giant->enemyData->As<EnemyDataVyC4>().intervalEyeAttack;
  // The entry, and most of an interval after it.
  Watch(3);
  EXPECT_THAT(Targets(), IsEmpty());
  WatchUntil([&] { return !Targets().empty(); }, interval + 4);
  // With a shootPercent of zero the eye's try fires nothing, yet it must open the moth to damage
  // all the same.
  EXPECT_EQ(EnemyBulletCount(), 0);
}

TEST_F(VyC4Journey, AWreckTakenBackAtOnceLeavesTheNextLifeItsEyeAndItsSize) {
  MeetMoth("{enemy: VyC4_AI, y: 2, firstShot: 0.2}");
  WatchUntil([&] { return !Targets().empty(); });
  const Vec2 scale = giant->GetNode()->LocalScale();
  giant->HP(giant->hpMax);
  // One second into the death the eye is off its seat, so returning the moth to the pool now
  // interrupts the death halfway.
  Watch(1);
  EXPECT_FALSE(IsEyeSeated());
  EnemyController* first = giant;
  giant->RemoveEnemyToPool();
  MeetMoth("{enemy: VyC4_AI, y: 2, firstShot: 0.2}");
  ASSERT_EQ(giant.Get(), first) << "the pool did not hand the same one on";
  EXPECT_TRUE(IsEyeSeated());
  EXPECT_EQ(giant->GetNode()->LocalScale(), scale);
  // The first life's flight of the eye, its rise and its report are over.
  for (int look = 0; look < 10; ++look) {
    Watch(1);
    ASSERT_TRUE(IsEyeSeated());
    ASSERT_FALSE(giant->isDie);
  }
  EXPECT_EQ(giant->GetNode()->LocalScale(), scale);
}

TEST_F(VyC4Journey, HalfSpentItTurnsFromItsGunsToItsWings) {
  MeetMoth("{enemy: VyC4_AI, y: 2, firstShot: 0.2}");
  WatchUntil([&] { return !Targets().empty(); });
  // Damage of 0.6 leaves 40 percent health, which is below the half where the attack changes.
  giant->HP(giant->hpMax * 0.6f);
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  WatchUntil([&] { return giant->Anim().GetBool("Wing_Attack"); }, 8);
  WatchUntil([&] { return EnemyBulletCount() > 0; }, 3);
  // The wings' clip ends and arms them again.
  WatchUntil([&] { return !giant->Anim().GetBool("Wing_Attack"); }, 3);
}

TEST_F(VyGiantsJourney, TheCoralWyvernOpensOnceItsEntryIsFlownAndRunsOffDownTheFieldWhenBeaten) {
  constexpr const char* kWyvern = "{enemy: VyC1_PathLoop, path: boss-enter, loop: boss-eight, firstShot: 0.3}";
  Meet(kWyvern);
  const Vec2 scale = giant->GetNode()->LocalScale();
  WatchUntil([&] { return giant->IsEnemyInScreen(); });
  // Being on screen is not enough: the wyvern stays closed until its entry has been flown.
  EXPECT_THAT(Targets(), IsEmpty());
  WatchUntil([&] { return !Targets().empty(); }, 20);
  // Its arms, its seed and its homing shot.
  WatchUntil([] { return EnemyBulletCount() > 0; }, 5);
  giant->HP(giant->hpMax);
  EXPECT_TRUE(giant->isDie);
  // The height is taken at the moment of death, so that the fall can be measured from there.
  const float diedAt = giant->Position().y;
  Watch(1.5f);
  EXPECT_LT(giant->Position().y, diedAt);
  EXPECT_LT(giant->GetNode()->LocalScale().x, scale.x);
  EXPECT_TRUE(giant->GetNode()->Find("wound1")->IsActiveSelf());
  EnemyController* first = giant;
  WatchUntil([&] { return !giant->IsActive(); }, 20);
  Meet(kWyvern);
  // Restored scale and hidden wound say something about reuse only if this is the same object.
  ASSERT_EQ(giant.Get(), first);
  EXPECT_EQ(giant->GetNode()->LocalScale(), scale);
  EXPECT_FALSE(giant->GetNode()->Find("wound1")->IsActiveSelf());
  // Two more seconds would reveal a death from the first life that was still running its course.
  Watch(2);
  EXPECT_FALSE(giant->isDie);
}

TEST_F(VyGiantsJourney, TheRaysHangFiveSecondsAtTheEndOfTheirEntryOnceInEachLife) {
  for (const char* kind : {"VyC6_PathLoop", "VyC6_2_PathLoop"}) {
    SCOPED_TRACE(kind);
    const std::string wave = fmt::format("{{enemy: {}, path: boss-enter, loop: boss-round}}", kind);
    Meet(wave);
    WatchUntil([&] { return !Targets().empty(); });
    // The first target marks the end of the entry, so this is the place where the ray should hang.
    const Vec2 stop = giant->Position();
    Watch(4.5f);
    EXPECT_LT(Distance(giant->Position(), stop), 0.05f);
    // This makes 5.5 seconds since the entry ended: the ray must hold its place at 4.5 and have
    // left it by now.
    Watch(1);
    EXPECT_GT(Distance(giant->Position(), stop), 0.05f);
    // Killed as it hangs and sent in again at once: the first life's stop does not cut the second life's entry short.
    Meet(wave);
    WatchUntil([&] { return !Targets().empty(); });
    const EnemyController* first = giant;
    // Killed two seconds into its stop, this life leaves about three of the five seconds unspent,
    // and they must not run on into the next.
    Watch(2);
    giant->HP(giant->hpMax);
    // The ray is expected to be gone in the very call that kills it, so the next one can be sent
    // in without a wait.
    EXPECT_FALSE(giant->IsActive());
    Meet(wave);
    ASSERT_EQ(giant.Get(), first);
    WatchUntil([&] { return !Targets().empty(); });
    const Vec2 secondStop = giant->Position();
    // The new life must again hang for at least 4.5 seconds of its own.
    Watch(4.5f);
    EXPECT_LT(Distance(giant->Position(), secondStop), 0.05f);
    giant->ForceDie();
  }
}

TEST_F(VyGiantsJourney, TheEmberHarpysBodyOpensOnceBothWingsAreGoneAndItsWreckFliesOutByItsNearerSide) {
  // One round starts on each side of the middle, so both ways out are tried.
  for (const float x : {-1.5f, 1.5f}) {
    SCOPED_TRACE(x);
    Meet(fmt::format("{{enemy: VyC3_AI, y: 2, x: {}}}", x));
    const Vec2 scale = giant->GetNode()->LocalScale();
    WatchUntil([&] { return !Targets().empty(); });
    EXPECT_THAT(Targets(), UnorderedElementsAre("wing-l", "wing-r"));
    Kill({"wing-l"});
    EXPECT_THAT(Targets(), ElementsAre("wing-r"));
    EXPECT_FALSE(giant->IsCanAttack());
    Kill({"wing-r"});
    EXPECT_TRUE(giant->IsCanAttack());
    // Its sting and beak fight on.
    SkornBulletManager::Instance().RemoveAllBulletEnemy();
    WatchUntil([] { return EnemyBulletCount() > 0; }, 10);
    // The harpy may have drifted during the fight, so it is set back on its side before it dies.
    giant->GetNode()->SetPosition({x, giant->Position().y});
    giant->HP(giant->hpMax);
    ASSERT_TRUE(giant->isDie);
    Watch(3);
    // For x of -1.5 the wreck must end further left than -1.5; for 1.5 it must not be left of 1.5.
    EXPECT_EQ(giant->Position().x < x, x < 0);
    EXPECT_LT(giant->GetNode()->LocalScale().x, scale.x);
    WatchUntil([&] { return !giant->IsActive(); }, 12);
    Meet(fmt::format("{{enemy: VyC3_AI, y: 2, x: {}}}", x));
    EXPECT_EQ(giant->GetNode()->LocalScale(), scale);
    giant->ForceDie();
    // The forced wreck has to clear the field before the other side is tried.
    WatchUntil([&] { return !giant->IsActive(); }, 12);
  }
}

TEST_F(VyGiantsJourney, TheColossusIsSafeUnderItsBlistersAndLeavesItsMarksToNoNextLife) {
  Meet("{enemy: VyS2_AI, y: 2, firstShot: 0.2}");
  WatchUntil([&] { return !Targets().empty(); });
  EXPECT_THAT(Targets(), UnorderedElementsAre("blister-fl", "blister-fr", "blister-hl", "blister-hr"));
  EXPECT_FALSE(giant->IsCanAttack());
  // It paces the middle of the field, and its feet leave marks.
  WatchUntil([] { return !FindAllInScene<FXStomping>().empty(); }, 8);
  // The comparison with zero is exact, so its pacing must not shift it sideways at all.
  EXPECT_EQ(giant->Position().x, 0);
  Kill({"blister-fl", "blister-fr", "blister-hl", "blister-hr"});
  EXPECT_TRUE(giant->IsCanAttack());
  // Killed and taken back at once, with marks still on the ground.
  std::vector<Ref<FXStomping>> marks;
  // References are kept instead of plain pointers because the marks are expected to be destroyed,
  // and a reference can then be asked whether its mark still exists.
  for (FXStomping* mark : FindAllInScene<FXStomping>()) marks.emplace_back(mark);
  giant->HP(giant->hpMax);
  EnemyController* first = giant;
  giant->RemoveEnemyToPool();
  Meet("{enemy: VyS2_AI, y: 2}");
  ASSERT_EQ(giant.Get(), first);
  EXPECT_THAT(Targets(), IsEmpty());
  // Three seconds are enough to show a mark, a death or smoke that the pool failed to cut off.
  Watch(3);
  for (const Ref<FXStomping>& mark : marks) EXPECT_FALSE(mark) << "a mark of its last life went on";
  EXPECT_FALSE(giant->isDie);
  EXPECT_FALSE(giant->GetNode()->Find("goSmokeBreak")->IsActiveSelf());
}

// The body opens only when both shoulders are dead. A shootPercent of zero must not silence this
// giant, unlike the moth.
TEST_F(VyGiantsJourney, TheCinderMammothOpensItsBackEyeOnceBothCannonsAreGoneAndNeverRollsForItsVolleys) {
  Meet("{enemy: VyC2_AI, y: 2, shootPercent: 0}");
  WatchUntil([&] { return !Targets().empty(); }, 40);
  EXPECT_THAT(Targets(), UnorderedElementsAre("shoulder-l", "shoulder-r"));
  // It stands where it reared up, and fires though its wave never lets it.
  const Vec2 stand = giant->Position();
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  WatchUntil([] { return EnemyBulletCount() > 0; }, 6);
  // A bullet is already out by now, so the mammoth has fired without leaving its place.
  EXPECT_LT(Distance(giant->Position(), stand), 0.01f);
  EXPECT_FALSE(FindAllInScene<FXStomping>().empty());
  Kill({"shoulder-l"});
  EXPECT_FALSE(giant->IsCanAttack());
  // With one shoulder left the lid must still cover the eye.
  EXPECT_TRUE(giant->GetNode()->Find("lid")->IsActive());
  Kill({"shoulder-r"});
  EXPECT_TRUE(giant->IsCanAttack());
  // The lid need not vanish at once, so it gets half a second after the second shoulder dies.
  Watch(0.5f);
  EXPECT_FALSE(giant->GetNode()->Find("lid")->IsActive());
  giant->HP(giant->hpMax);
  EXPECT_TRUE(giant->isDie);
  // Its wreck goes down with the ground.
  Watch(1);
  EXPECT_LT(giant->Position().y, stand.y);
  WatchUntil([&] { return !giant->IsActive(); }, 60);
}

}  // namespace
}  // namespace pyre
