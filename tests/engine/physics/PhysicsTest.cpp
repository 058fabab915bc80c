/*
 * Places circles on named layers, lets frames run and compares the log of contact events on each
 * side with the expected order. Contacts are found in fixed steps, 50 to the second against 60
 * frames, so a moved node needs a few frames before its contacts change, whereas switching a
 * collider off ends them at once. Other tests query by cast and overlap, count particles that
 * enter a collider and move a body.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/ParticleTrigger.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down entering and leaving by the other node's name, in order of arrival, and merely
// counts the stays. onEnter lets a test act from inside the event, after the line is written.
class ContactLog final : public Behaviour {
 public:
  void OnContactEnter(Collider& other) override {
    lines.push_back("enter " + other.GetNode()->Name());
    if (onEnter) onEnter();
  }
  void OnContactStay(Collider&) override { ++stays; }
  void OnContactExit(Collider& other) override { lines.push_back("exit " + other.GetNode()->Name()); }

  // Hands over the lines and leaves the log empty, so that the next check sees only what came
  // later.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  int stays = 0;
  Action onEnter;
};

class PhysicsTest : public EngineTest {
 protected:
  // Each circle has a radius of 0.5, so two of them touch while their centres are at most 1 apart.
  // Without a position they all lie at the origin and overlap.
  static ContactLog* Place(const std::string& name, const std::string& layer, Vec2 position = {}) {
    Node* node = Make("{name: " + name + ", layer: " + layer + ", collider: {circle: 0.5}}");
    node->SetPosition(position);
    return node->Add<ContactLog>();
  }
};

TEST_F(PhysicsTest, OnlyTheMatrixPairsEnterStayAndExit) {
  auto* dragon = Place("dragon", "Player");
  auto* ownShot = Place("own", "PlayerBullet");
  auto* shot = Place("shot", "EnemyBullet", {0.9f, 0});
  RunFrames(61);
  EXPECT_THAT(dragon->Take(), ElementsAre("enter shot"));
  // 61 frames hold 50 steps: the first reports the entering, the other 49 a stay.
  EXPECT_EQ(dragon->stays, 49);
  // The centres are now 1.13 apart, though less than 1 along either axis, so a test of bounding
  // boxes alone would still see a contact.
  shot->SetPosition({0.8f, 0.8f});
  RunFrames(3);
  EXPECT_THAT(dragon->Take(), ElementsAre("exit shot"));
  EXPECT_THAT(shot->Take(), ElementsAre("enter dragon", "exit dragon"));
  EXPECT_THAT(ownShot->Take(), IsEmpty());
}

TEST_F(PhysicsTest, SwitchingOffOrAwayExitsAndSwitchingOnEntersAgain) {
  auto* dragon = Place("dragon", "Player");
  auto* rock = Place("rock", "Obstacle");
  RunFrames(3);
  rock->Get<Collider>()->SetEnabled(false);
  // No frame has run since the switch: the exit is told inside the call.
  EXPECT_THAT(dragon->Take(), ElementsAre("enter rock", "exit rock"));
  rock->Get<Collider>()->SetEnabled(true);
  RunFrames(3);
  rock->GetNode()->SetLayer(0);
  RunFrames(3);
  EXPECT_THAT(dragon->Take(), ElementsAre("enter rock", "exit rock"));
  rock->GetNode()->SetLayer(Layers::Index("Hazard"));
  RunFrames(3);
  rock->GetNode()->Destroy();
  RunFrames(3);
  EXPECT_THAT(dragon->Take(), ElementsAre("enter rock", "exit rock"));
}

TEST_F(PhysicsTest, ABulletSpentOnOneEnemyMissesTheNextEvenWhenReusedAtOnce) {
  auto* first = Place("first", "EnemySky");
  auto* second = Place("second", "EnemySky");
  auto* bullet = Place("bullet", "PlayerBullet");
  // The bullet overlaps both enemies in the same step. By the time its second pair comes up it is
  // active again, but elsewhere, so the pair found earlier must not count.
  bullet->onEnter = [&] {
    bullet->SetActive(false);
    bullet->SetPosition({0, -6});
    bullet->SetActive(true);
  };
  RunFrames(5);
  EXPECT_THAT(first->Take(), ElementsAre("enter bullet", "exit bullet"));
  EXPECT_THAT(second->Take(), IsEmpty());
}

TEST_F(PhysicsTest, AnEnemyDestroyedByOneBulletSparesTheOthers) {
  auto* enemy = Place("enemy", "EnemyGround");
  auto* first = Place("first", "PlayerBullet");
  auto* second = Place("second", "PlayerBullet");
  // The enemy goes while the step still holds its pair with the second bullet, which must then
  // hear nothing.
  enemy->onEnter = [&] { enemy->GetNode()->Destroy(); };
  RunFrames(5);
  EXPECT_THAT(first->Take(), ElementsAre("enter enemy", "exit enemy"));
  EXPECT_THAT(second->Take(), IsEmpty());
}

// A step marks a lasting contact on the side that has fewer. Here the enemy has more as the step looks, and fewer
// once the two bullets that leave have ended theirs, which must not end the one that stays.
TEST_F(PhysicsTest, AContactLastsWhileOthersOfTheSameEnemyEndAroundIt) {
  auto* enemy = Place("enemy", "EnemySky");
  Place("other", "EnemySky", {1.2f, 0});
  auto* left = Place("left", "PlayerBullet", {-0.6f, 0});
  auto* above = Place("above", "PlayerBullet", {0, 0.6f});
  // Lies 0.6 from either enemy and so has two contacts against the first enemy's three; once the
  // other bullets leave, that enemy has one.
  auto* staying = Place("staying", "PlayerBullet", {0.6f, 0});
  RunFrames(3);
  left->SetPosition({-3, 0});
  above->SetPosition({0, 3});
  RunFrames(3);
  EXPECT_THAT(enemy->Take(), ElementsAre("enter left", "enter above", "enter staying", "exit left", "exit above"));
  EXPECT_THAT(staying->Take(), ElementsAre("enter enemy", "enter other"));
  const int stays = enemy->stays;
  RunFrames(3);
  EXPECT_GT(enemy->stays, stays);
  EXPECT_THAT(enemy->Take(), IsEmpty());
}

// A collider keeps its first contacts by itself and the rest in a list of its own; between the two, the order in which
// contacts began is the order in which they end as it is switched off, last first.
TEST_F(PhysicsTest, ContactsEndLastFirstHoweverManyThereWere) {
  auto* enemy = Place("enemy", "EnemySky");
  std::vector<ContactLog*> bullets;
  for (const std::string name : {"a", "b", "c", "d"}) {
    // Starting out of reach and moving in one at a time fixes the order in which the contacts
    // begin.
    bullets.push_back(Place(name, "PlayerBullet", {0, -3}));
    RunFrames(3);
    bullets.back()->SetPosition({0, 0.2f});
    RunFrames(3);
  }
  bullets[1]->SetPosition({0, 3});
  RunFrames(3);
  enemy->Get<Collider>()->SetEnabled(false);
  EXPECT_THAT(enemy->Take(),
              ElementsAre("enter a", "enter b", "enter c", "enter d", "exit b", "exit d", "exit c", "exit a"));
}

// A target touched by a crowd keeps all but its first contacts apart, where the oldest mostly ends first. Whichever
// end, the rest keep the order in which they began.
TEST_F(PhysicsTest, ACrowdsContactsEndingFromTheFrontOrMiddleKeepTheirOrder) {
  auto* enemy = Place("enemy", "EnemySky");
  std::vector<ContactLog*> bullets;
  for (const std::string name : {"a", "b", "c", "d", "e", "f"}) {
    bullets.push_back(Place(name, "PlayerBullet", {0, -3}));
    RunFrames(3);
    bullets.back()->SetPosition({0, 0.2f});
    RunFrames(3);
  }
  // Takes out c from the middle, then e, then a from the front; b, d and f are left and end last
  // first as the collider is switched off.
  for (const int leaving : {2, 4, 0}) {
    bullets[leaving]->SetPosition({0, 3});
    RunFrames(3);
  }
  enemy->Get<Collider>()->SetEnabled(false);
  EXPECT_THAT(enemy->Take(), ElementsAre("enter a", "enter b", "enter c", "enter d", "enter e", "enter f", "exit c",
                                         "exit e", "exit a", "exit f", "exit d", "exit b"));
}

// What a collider leaves behind as it is destroyed goes to the next one made, which must start afresh.
TEST_F(PhysicsTest, AColliderMadeAsAnotherIsDestroyedMeetsTheSameEnemyAnew) {
  auto* enemy = Place("enemy", "EnemySky");
  auto* first = Place("first", "PlayerBullet", {0.5f, 0});
  RunFrames(3);
  first->GetNode()->Destroy();
  // Made before a frame has run since the destruction. The third, below, comes one frame after its
  // predecessor went, which covers the other case.
  auto* second = Place("second", "PlayerBullet", {0.5f, 0});
  RunFrames(3);
  EXPECT_THAT(enemy->Take(), ElementsAre("enter first", "exit first", "enter second"));
  EXPECT_THAT(second->Take(), ElementsAre("enter enemy"));
  second->GetNode()->Destroy();
  RunFrames(1);
  Place("third", "PlayerBullet", {0.5f, 0});
  RunFrames(3);
  EXPECT_THAT(enemy->Take(), ElementsAre("exit second", "enter third"));
}

// A lasting contact is told only to nodes that listen for it, and a listener that joins a node in mid-contact hears it.
TEST_F(PhysicsTest, AListenerThatJoinsInMidContactHearsItLast) {
  Place("dragon", "Player");
  Node* shot = Make("{layer: EnemyBullet, collider: {circle: 0.5}}");
  RunFrames(10);
  auto* log = shot->Add<ContactLog>();
  RunFrames(6);
  // Ten frames hold 8 steps and sixteen hold 13, so the listener hears 5. It gets no entering,
  // since the contact began before it joined.
  EXPECT_EQ(log->stays, 5);
  EXPECT_THAT(log->Take(), IsEmpty());
}

TEST_F(PhysicsTest, ACrowdMeetsExactlyThoseItOverlaps) {
  const auto scatter = [](const std::string& layer, int count) {
    std::vector<ContactLog*> crowd;
    while (count-- > 0) crowd.push_back(Place("one", layer, 9.0f * Random::Logic().InsideUnitCircle()));
    return crowd;
  };
  const auto enemies = scatter("EnemySky", 150);
  const auto bullets = scatter("PlayerBullet", 300);
  RunFrames(3);
  for (ContactLog* bullet : bullets) {
    // The plain check of every pair, against which the engine's own search is measured. Nothing
    // moves, so each line in a bullet's log is one entering.
    const auto touches = [&](ContactLog* enemy) { return Distance(enemy->Position(), bullet->Position()) <= 1; };
    ASSERT_EQ(std::ssize(bullet->lines), std::ranges::count_if(enemies, touches));
  }
}

TEST_F(PhysicsTest, AColliderFollowsTheTurnScaleAndLayerAboveIt) {
  // Scale and then turn take the offset from (1, 0) to (-2, 0) to (0, -2). The box becomes 2 long
  // and 0.4 wide and stands upright, from y -3 to -1 and x -0.2 to 0.2. The three probes lie just
  // inside its lower end, just past its upper end and just beside it. The arm names no layer and
  // is found on its parent's.
  Make("{layer: EnemySky, angle: 90, scale: [-2, 2], children: {arm: {collider: {box: [1, 0.2], offset: [1, 0]}}}}");
  const auto enemies = Layers::Mask({"EnemySky"});
  EXPECT_TRUE(Physics::OverlapCircle({0, -2.9f}, 0, enemies));
  EXPECT_FALSE(Physics::OverlapCircle({0, -0.9f}, 0, enemies));
  EXPECT_FALSE(Physics::OverlapCircle({0.3f, -2}, 0, enemies));
}

TEST_F(PhysicsTest, CastsFindTheNearestOnTheirLayersWithoutWaitingForAStep) {
  auto* far = Place("far", "EnemySky", {0, 6});
  auto* near = Place("near", "EnemyGround", {0.8f, 3});
  Place("coin", "Item", {0, 1});
  const auto enemies = Layers::Mask({"EnemySky", "EnemyGround"});

  // The direction is 9 long, but the hit must still be right. The near circle lies 0.8 to the
  // side, out of the ray's reach, and the coin is on no layer asked for.
  const CastHit ray = Physics::Raycast({0, 0}, {0, 9}, 15, enemies);
  EXPECT_EQ(ray.collider, far->Get<Collider>());
  EXPECT_EQ(ray.point, Vec2(0, 5.5f));
  // The segment ends at 5, short of the far circle's edge at 5.5.
  EXPECT_FALSE(Physics::Linecast({0, 0}, {0, 5}, enemies));

  const auto hits = Physics::CircleCastAll({0, 0}, 0.5f, kUp, 15, enemies);
  ASSERT_EQ(hits.size(), 2u);
  // The moving circle touches the near one when its centre is at (0, 2.4), a distance of 1 from
  // (0.8, 3); the point of contact lies midway, at (0.4, 2.7).
  EXPECT_LT(Distance(hits[0].point, {0.4f, 2.7f}), 1e-4f);
  // Both circles are within 17, and the nearer one is the answer.
  EXPECT_EQ(Physics::OverlapCircle({0, 0}, 17, enemies), near->Get<Collider>());
  near->SetActive(false);
  EXPECT_EQ(Physics::OverlapCircleAll({0, 0}, 17, enemies).size(), 1u);
}

TEST_F(PhysicsTest, EachParticleEntersOnceOnItsWayThrough) {
  const Collider& target = *Place("dragon", "Player", {0, 2})->Get<Collider>();
  auto* flame = Make("particles: {art: ui/circle, size: 0.1, burst: 5, loop: false, arc: 0, speed: 4, lifetime: 1}")
                    ->Get<ParticleSystem>();
  ParticleTrigger trigger;
  int entered = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    // Called on every frame, as a particle needs some 15 frames to cross the target, 1 unit wide
    // at 4 a second, and must be counted on just one of them.
    entered += trigger.CountEntered(*flame, target);
  }
  EXPECT_EQ(entered, 5);
}

TEST_F(PhysicsTest, ABodyMovesEveryFrame) {
  Node* missile = Make("{angle: 90, body: {}}");
  missile->Get<Body>()->velocity = {0, 6};
  RunFrames(1);
  // One frame at 6 a second gives 0.1, although the frame is shorter than a physics step. The
  // node's angle of 90 does not turn the velocity.
  EXPECT_NEAR(missile->Position().y, 0.1f, 1e-5f);
}

}  // namespace
}  // namespace pyre
