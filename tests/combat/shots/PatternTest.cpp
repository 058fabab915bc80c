/*
 * Fires the shot patterns and checks the headings, speeds, places and timing of their bullets. A
 * gun built from one wave's keys puts its bullets into the manager's slots, and Flying() and
 * Headings() read those in slot order, which on a cleared field is the order of firing. Later
 * tests cover targets that move or vanish, the emitter that builds several waves, and the
 * sequencer that fires shots in turn. Headings grow counter-clockwise from straight up, so 180 is
 * down and 270 is right.
 */
#include "combat/shots/ShotTest.h"
#include "combat/shots/SkornShotCtrl.h"
#include "combat/shots/patterns/NwayShots.h"
#include "combat/shots/patterns/SpiralShots.h"

namespace pyre {
namespace {

using PatternTest = ShotTest;

TEST_F(PatternTest, EachPatternFiresItsHeadings) {
  // Level with the enemy and to its right, so the lock-on patterns aim at 270.
  DummyAt({4, 4});
  // An odd number of ways starts on the centre and alternates sides; an even number straddles it,
  // as with 175 and 185. The locked circle of four leaves out 270, where the target is. A picture
  // fires its bottom row first, 3 degrees a column, and skips comment lines; the raw strings leave
  // \n and \r for the YAML parser to decode.
  const std::pair<const char*, std::vector<float>> cases[] = {
      {"shot: linear, count: 2, angle: 170", {170, 170}},
      {"shot: nway, count: 7", {180, 190, 170, 200, 160, 180, 190}},
      {"shot: nway, ways: 4", {175, 185, 165, 195}},
      {"shot: nway-lock, ways: 3", {270, 280, 260}},
      {"shot: circle, count: 4", {0, 90, 180, 270}},
      {"shot: hole-circle, count: 6, angle: 0, hole: 120", {120, 180, 240, 300}},
      {"shot: hole-circle-lock, count: 4", {0, 90, 180}},
      {"shot: overtake, ways: 1, lines: 3, shift: 4", {180, 184, 188}},
      {"shot: spiral, count: 3", {180, 185, 190}},
      {"shot: spiral-multi, arms: 2, lines: 2", {180, 0, 185, 5}},
      {"shot: spiral-nway, ways: 2, lines: 2, between: 10", {175, 185, 180, 190}},
      {"shot: spiral-multi-nway, arms: 2, ways: 1, lines: 2", {180, 5, 190, 15}},
      {"shot: random-spiral-multi, arms: 2, lines: 2, range: 0", {180, 0, 185, 5}},
      {R"(shot: paint, picture: "#comment\n*.*\r\n***")", {177, 180, 183, 177, 183}},
      {R"(shot: paint, picture: "**")", {175.5, 178.5}},
      {R"(shot: paint, picture: "#only a comment")", {}},
      {"shot: nway, ways: 0", {}},
  };
  for (const auto& [keys, headings] : cases) {
    SkornBaseShot& shot = Gun(std::string("bullet: bullets/orb, ") + keys);
    shot.Shot();
    RunSeconds(0.5f);
    EXPECT_THAT(Headings(), Near(headings)) << keys;
    EXPECT_FALSE(shot.shooting()) << keys;
    // Clears the slots, or the next case would also read these headings.
    SkornBulletManager::Instance().RemoveAllBulletAppear();
  }
}

TEST_F(PatternTest, AVolleyPausesBetweenLinesAndIgnoresASecondOrder) {
  SkornBaseShot& shot = Gun("shot: nway, bullet: bullets/orb, count: 12");
  std::string events;
  shot.m_shotFiredCallbackEvents.Add(Life(), [&] { events += 'f'; });
  shot.m_shotFinishedCallbackEvents.Add(Life(), [&] { events += 'F'; });
  shot.Shot();
  // Ignored, as the volley is still under way. Twelve bullets at five ways make lines of 5, 5 and
  // 2, hence three fired events and one finished event; a second volley would add to both.
  shot.Shot();
  RunFrames(5);
  EXPECT_EQ(Flying().size(), 5u);
  RunFrames(1);
  EXPECT_EQ(Flying().size(), 10u);
  RunFrames(6);
  EXPECT_EQ(Flying().size(), 12u);
  EXPECT_EQ(events, "fffF");
}

TEST_F(PatternTest, ASpreadNeverSlowsToAStop) {
  Gun("shot: spread, bullet: bullets/orb, ways: 1, lines: 4, speed: 1").Shot();
  std::vector<float> speeds;
  for (const SkornBullet* bullet : Flying()) speeds.push_back(bullet->m_speed);
  // The speed drops by 0.5 once and then holds; another such drop would bring the third bullet to
  // 0.
  EXPECT_THAT(speeds, Near({1, 0.5, 0.5, 0.5}));
}

TEST_F(PatternTest, AnEvenSprayFillsEachQuarterAndStaysInItsSector) {
  for (const int count : {1, 3, 7, 8}) {
    Gun("shot: random, bullet: bullets/orb, range: 80, gap: 0, count: " + std::to_string(count)).Shot();
    std::array<int, 4> quarters{};
    // The sector runs from 140 to 220 in quarters of 20 degrees, so 165 gives floor(1.25) = 1.
    // Rounding down turns 139 into -1, which at() rejects, where plain truncation would count it
    // in quarter 0.
    for (const float heading : Headings()) ++quarters.at(static_cast<int>(std::floor((heading - 140) / 20)));
    EXPECT_EQ(std::ssize(Flying()), count);
    // Integer division gives the least share: 0 for three bullets, 1 for seven and 2 for eight.
    EXPECT_THAT(quarters, testing::Each(testing::Ge(count / 4)));
    SkornBulletManager::Instance().RemoveAllBulletAppear();
  }
}

TEST_F(PatternTest, RowsStandSideBySide) {
  Gun("shot: rows, bullet: bullets/orb, count: 3, gap: 0, step: [1, 0]").Shot();
  Gun("shot: rows, bullet: bullets/orb, count: 4, gap: 0, step: [1, 0]").Shot();
  std::vector<float> places;
  for (const SkornBullet* bullet : Flying()) places.push_back(bullet->Position().x);
  // The first three places are the odd row around its middle bullet, the other four the even row
  // around a gap.
  EXPECT_THAT(places, Near({0, 1, -1, 0.5, -0.5, 1.5, -1.5}));
}

TEST_F(PatternTest, ALockOnShotLooksAgainWhenItsTargetIsPooled) {
  SkornBaseShot& shot = Gun("shot: linear-lock, bullet: bullets/orb, count: 1");
  // There is no target yet, so this order fires nothing: three orders leave only two headings.
  shot.Shot();
  HitCounter& first = DummyAt({4, 4});
  shot.Shot();
  first.SetActive(false);
  DummyAt({-4, 4});
  shot.Shot();
  EXPECT_THAT(Headings(), Near({270, 90}));
}

TEST_F(PatternTest, ATrackingShotFollowsItsTargetWithinAVolley) {
  HitCounter& target = DummyAt({4, 4});
  Gun("shot: linear-lock, bullet: bullets/orb, count: 2, tracks: true").Shot();
  // The first bullet has already left toward 270. Only the second, fired after the move, aims at
  // the new place.
  target.SetPosition({-4, 4});
  RunSeconds(0.2f);
  EXPECT_THAT(Headings(), Near({270, 90}));
}

TEST_F(PatternTest, AShotThatIsOffOrWhoseEnemyDiedIsNotLeftShooting) {
  SkornBaseShot& curve = Gun("shot: curve, bullet: bullets/curving");
  curve.SetActive(false);
  curve.Shot();
  EXPECT_FALSE(curve.shooting());

  SkornBaseShot& spiral = Gun("shot: spiral-alive, bullet: bullets/orb");
  spiral.Shot();
  // The first bullet leaves within Shot() itself; the death then ends the volley, which must also
  // clear the shooting flag.
  enemy->isDie = true;
  RunSeconds(1);
  EXPECT_EQ(Flying().size(), 1u);
  EXPECT_FALSE(spiral.shooting());
}

TEST_F(PatternTest, AnEmitterBuildsPlacesAndFiresItsWaves) {
  auto* emitter = Make(R"(
emitter:
  all: {bullet: bullets/orb}
  counts: [1, 2]
  waves:
    - {shot: nway, ways: 3, from: tail/muzzle, at: [0, -1]}
    - {shot: SkornSpiralShot, count: 1, damage: 7}
    - own
children:
  tail: {at: [2, 0], children: {muzzle: {}}}
  own: {SkornCircleShot: {bullet: bullets/dart, count: 2}}
)")
                      ->Get<MultiBulletController>();
  emitter->InitBullet(enemy, false);
  // Picks entry 1 of counts, counted from zero, so the three-way wave fires two bullets, 180 and
  // 190. The spiral keeps its own count of 1.
  emitter->SetNumberBullet(1);
  emitter->Wave<SkornSpiralShot>(1).m_startAngle = 90;
  emitter->Shoot();
  EXPECT_THAT(Headings(), Near({180, 190, 90, 0, 180}));
  // The muzzle's (2, 0) plus the wave's own offset of (0, -1).
  EXPECT_EQ(Flying()[0]->Position(), Vec2(2, -1));
  // A wave without a damage key takes the enemy's attack of 30; the spiral's key replaces it with
  // 7.
  EXPECT_EQ(Flying()[0]->atk, 30);
  EXPECT_EQ(Flying()[2]->atk, 7);
  EXPECT_THROW(emitter->Wave<SkornNwayShot>(1), GameError);

  // Each of these fails while the emitter is being built, before any shot is ordered.
  for (const char* wave : {"shot: nothing", "shot: nway, wayz: 3", "shot: curve", "shot: linear, from: nowhere"}) {
    EXPECT_THROW(Make(std::string("emitter: [{bullet: bullets/orb, ") + wave + "}]"), ContentError) << wave;
  }
}

TEST_F(PatternTest, ASequencerFiresItsShotsInTurnAndLoops) {
  Make(R"(
SkornShotCtrl: {delay: 0, shots: [{shot: a}, {shot: b, wait: 1}]}
children:
  a: {SkornLinearShot: {bullet: bullets/orb, count: 1, angle: 90}}
  b: {SkornLinearShot: {bullet: bullets/orb, count: 1, angle: 270}}
)");
  // Nobody orders these shots: the controller starts by itself. The wait of 1 follows b, so both
  // shots are out by 0.5 seconds and again by 1.5.
  RunSeconds(0.5f);
  EXPECT_THAT(Headings(), Near({90, 270}));
  RunSeconds(1);
  EXPECT_THAT(Headings(), Near({90, 270, 90, 270}));
}

}  // namespace
}  // namespace pyre
