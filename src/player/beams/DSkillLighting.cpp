/*
 * Draws a jagged line between two nodes and gives it a new shape at short intervals. SetupLine()
 * records both ends and shapes the bolt at once; after that OnFrame() tracks the ends each frame,
 * but the points are rebuilt only when the timer runs out. Each rebuild also picks the next tile
 * of the texture. A fleeting bolt starts a routine that puts it away after 0.3 seconds.
 */
#include "player/beams/DSkillLighting.h"

#include "battle/pools/PoolController.h"
#include "engine/core/Random.h"
#include "engine/render/effects/LineRenderer.h"

namespace pyre {
namespace {

constexpr int kMostGenerations = 8;
constexpr float kLifeSeconds = 0.3f;

}  // namespace

PYRE_BEHAVIOUR(DSkillLighting);
PYRE_BEHAVIOUR(DSkillLightingSS6);

void DSkillLighting::Bind(Fields& fields) {
  BindOrOwn(fields, "lineRenderer", lineRenderer);
  fields.Optional("Generations", Generations);
  fields.Optional("ChaosFactor", ChaosFactor);
  fields.Optional("Duration", Duration);
  fields.Optional("AnimationMode", AnimationMode);
  fields.Optional("Rows", Rows);
  fields.Optional("Columns", Columns);
  fields.Expect(lineRenderer, "a bolt needs a line");
  // The line has two to the power of Generations, plus one, points, so the limit of 8 means at
  // most 257.
  fields.Expect(Generations >= 0 && Generations <= kMostGenerations, "a bolt has 0 to 8 generations");
  fields.Expect(Rows > 0 && Columns > 0, "a bolt's texture has at least one tile");
}

void DSkillLighting::SetupLine(Node* origin, Node* target) {
  from = {origin, origin->Position()};
  to = {target, target->Position()};
  Trigger();
  if (IsFleeting()) StartRoutine(IEDisable());
}

void DSkillLighting::End::Follow() {
  if (node && node->IsActive()) {
    position = node->Position();
  } else {
    // Forgotten for good, so that the end does not jump if the node is switched on again somewhere
    // else.
    node = nullptr;
  }
}

void DSkillLighting::OnFrame() {
  from.Follow();
  to.Follow();
  timer -= Time::Delta();
  if (timer <= 0) Trigger();
}

void DSkillLighting::Trigger() {
  // Time overrun is taken off the next wait: at -0.02 with a Duration of 0.05, the next shape
  // lasts 0.03. Time still left over from an earlier use is dropped.
  timer = Duration + std::min(timer, 0.0f);
  UpdateLineRenderer();
  SelectOffsetFromAnimationMode();
}

// Each generation pushes the middle of every stretch aside, by half as much as the one before.
void DSkillLighting::UpdateLineRenderer() {
  const int last = 1 << Generations;
  std::vector<Vec2>& points = lineRenderer->points;
  points.resize(last + 1);
  points.front() = from.position;
  points.back() = to.position;

  float stray = Distance(from.position, to.position) * ChaosFactor;
  // Long stretches go first, because the shorter ones start from the middles they place. With 2
  // generations there are 5 points: point 2 is set first, then 1 and 3. A bolt of length 10 at a
  // ChaosFactor of 0.15 strays up to 1.5, then 0.75.
  for (int stretch = last; stretch > 1; stretch /= 2) {
    for (int first = 0; first < last; first += stretch) {
      const Vec2 start = points[first];
      const Vec2 end = points[first + stretch];
      const Vec2 along = Normalized(end - start);
      const Vec2 aside{-along.y, along.x};
      points[first + stretch / 2] = (start + end) / 2.0f + aside * Random::Looks().Range(-stray, stray);
    }
    stray /= 2;
  }
}

int DSkillLighting::NextTile() {
  const int tiles = Rows * Columns;
  if (tiles == 1 || AnimationMode == LightningBoltAnimationMode::None) return 0;
  if (AnimationMode == LightningBoltAnimationMode::Random) return Random::Looks().Range(0, tiles);
  // PingPong leaves out the second showing of both end tiles: 4 tiles have a period of 6 and run
  // 0, 1, 2, 3, 2, 1. A single tile has to return earlier, as its period here would be 0 and the
  // remainder undefined.
  const int period = AnimationMode == LightningBoltAnimationMode::Loop ? tiles : 2 * (tiles - 1);
  const int step = std::exchange(animationOffsetIndex, (animationOffsetIndex + 1) % period);
  return step < tiles ? step : period - step;
}

void DSkillLighting::SelectOffsetFromAnimationMode() {
  const Vec2 size = 1.0f / Vec2(Columns, Rows);
  const int tile = NextTile();
  lineRenderer->textureScale = size;
  // Tiles count across and then along: with 4 columns and 2 rows, tile 5 is column 1 of row 1, at
  // an offset of (0.25, 0.5).
  lineRenderer->textureOffset = Vec2(tile % Columns, tile / Columns) * size;
}

Routine DSkillLighting::IEDisable() {
  co_await Seconds(kLifeSeconds);
  // A bolt that the pool does not take back is merely hidden.
  if (!PoolController::Instance().Restore(this)) SetActive(false);
}

}  // namespace pyre
