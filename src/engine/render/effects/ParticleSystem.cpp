#include "engine/render/effects/ParticleSystem.h"

#include <array>
#include <limits>

#ifdef __SSE2__
#include <xmmintrin.h>
#endif

#include "engine/render/ArtCatalog.h"
#include "engine/render/Camera.h"

namespace pyre {
namespace {

constexpr float kPrewarmStep = 1.0f / 20;
constexpr float kSwayRate = 3;
/// Spreads the particles' ids evenly round a circle, in radians.
constexpr float kGoldenAngle = 2.39996f;
/// A share, and world units, by which what is worked out of a particle's place may stray from where it is drawn.
constexpr float kRoundingRoom = 1e-3f;

/// Whether `test` holds for any live system on or under the node; it is not asked again once it has.
template <class Test>
bool AnySystem(const Node& node, const Test& test) {
  for (const auto& behaviour : node.Behaviours()) {
    if (!behaviour->IsOf(Family::ParticleSystem)) continue;
    auto& system = static_cast<ParticleSystem&>(*behaviour);
    if (system.IsLive() && test(system)) return true;
  }
  return std::ranges::any_of(node.Children(), [&](const auto& child) { return AnySystem(*child, test); });
}

template <class Visit>
void EachSystem(const Node& node, const Visit& visit) {
  for (const auto& behaviour : node.Behaviours()) {
    if (!behaviour->IsOf(Family::ParticleSystem)) continue;
    auto& system = static_cast<ParticleSystem&>(*behaviour);
    if (system.IsLive()) visit(system);
  }
  for (const auto& child : node.Children()) EachSystem(*child, visit);
}

float ScaleOf(const Node& node) { return Length(node.World().x); }

/// How far from its pivot a picture's pixels reach along either axis, at most.
float ExtentOf(const Rect& area) {
#ifndef __SSE2__
  return std::max(std::max(std::abs(area.min.x), std::abs(area.max.x)),
                  std::max(std::abs(area.min.y), std::abs(area.max.y)));
#else
  const __m128 corners = _mm_andnot_ps(_mm_set1_ps(-0.0f), _mm_loadu_ps(&area.min.x));
  const __m128 wider = _mm_max_ps(corners, _mm_movehl_ps(corners, corners));
  return _mm_cvtss_f32(_mm_max_ss(wider, _mm_shuffle_ps(wider, wider, _MM_SHUFFLE(1, 1, 1, 1))));
#endif
}

/// An area's sides as `IsBeyond` compares with them: its low corner, and its high corner turned about.
struct Sides {
  std::array<float, 4> limits;
};

Sides SidesOf(const Rect& area) { return {{area.min.x, area.min.y, -area.max.x, -area.max.y}}; }

/// Whether all of the square of half side `reach` round `at` lies beyond one of an area's sides. A side that is not
/// a number is not passed.
bool IsBeyond(Vec2 at, float reach, const Sides& area) {
#ifndef __SSE2__
  return at.x + reach < area.limits[0] || at.y + reach < area.limits[1] || -at.x + reach < area.limits[2] ||
         -at.y + reach < area.limits[3];
#else
  // Both coordinates of both corners at once: at + reach below the low corner, or at - reach above the high one.
  const __m128 ends = _mm_add_ps(_mm_setr_ps(at.x, at.y, -at.x, -at.y), _mm_set1_ps(reach));
  return _mm_movemask_ps(_mm_cmplt_ps(ends, _mm_loadu_ps(area.limits.data()))) != 0;
#endif
}

}  // namespace

PYRE_BEHAVIOUR_AS(ParticleSystem, "particles", "");

void ParticleSystem::Bind(Fields& fields) {
  Renderer::Bind(fields);
  recipe.Bind(fields);
  fields.Optional("startColor", startColor);
}

void ParticleSystem::OnEnable() {
  RandomSource& source = recipe.affectsPlay ? Random::Logic() : Random::Looks();
  chance = RandomSource(source.Range(0, std::numeric_limits<int>::max()));
  if (recipe.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  particles.clear();
  emitting = finishDue = false;
}

void ParticleSystem::Play() {
  EachSystem(*GetNode(), [](ParticleSystem& system) {
    if (!system.emitting) system.Begin();
  });
}

void ParticleSystem::Stop() {
  EachSystem(*GetNode(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
  EachSystem(*GetNode(), [](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
  return AnySystem(*GetNode(),
                   [](const ParticleSystem& system) { return system.emitting || !system.particles.empty(); });
}

void ParticleSystem::Begin() {
  clock = -recipe.delay;
  owed = 0;
  emitting = fresh = burstDue = finishDue = true;
}

void ParticleSystem::OnLateFrame() {
  // Not before now, because a pooled effect is switched on first and put in its place afterwards.
  if (std::exchange(fresh, false)) {
    lastPosition = Position();
    for (float warm = 0; recipe.prewarm && warm < recipe.lifetime.most; warm += kPrewarmStep) Advance(kPrewarmStep);
  }
  Advance(Time::Delta(recipe.realTime ? TimeBase::Real : TimeBase::Game));
  if (finishDue && recipe.ending != ParticleEnding::Stay && !IsAlive()) Finish();
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : particles) Move(particle, seconds);
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting && seconds > 0) EmitDue(seconds);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.velocity = (particle.velocity + recipe.gravity * seconds) / (1 + recipe.drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  if (recipe.sway != 0) {
    particle.position.x += recipe.sway * seconds * std::sin(particle.age * kSwayRate + particle.id * kGoldenAngle);
  }
}

void ParticleSystem::EmitDue(float seconds) {
  const Vec2 travelled = Position() - std::exchange(lastPosition, Position());
  clock += seconds;
  if (clock <= 0) return;
  if (std::exchange(burstDue, false)) Emit(recipe.burst);

  // Spread over the frame and along the way, so that a quick emitter leaves a stream and no clumps.
  owed += recipe.rate * seconds + recipe.ratePerUnit * Length(travelled);
  const int count = static_cast<int>(owed);
  owed -= count;
  for (int index = count - 1; index >= 0; --index) {
    const float ago = static_cast<float>(index) / count;
    Spawn(-travelled * ago, seconds * ago);
  }

  if (clock < recipe.duration) return;
  clock -= recipe.duration;
  emitting = burstDue = recipe.loop;
}

void ParticleSystem::Emit(int count) {
  for (int index = 0; index < count; ++index) Spawn({}, 0);
}

void ParticleSystem::Spawn(Vec2 worldShift, float headStart) {
  if (std::ssize(particles) >= recipe.limit) return;
  const int places = std::max(recipe.burst, 1);
  const float turn = recipe.even ? (nextId % places + 0.5f) / places : chance.Value();
  const float heading = recipe.heading + (turn - 0.5f) * recipe.arc;
  const Vec2 direction = DirectionOf(heading);

  Particle particle;
  particle.id = nextId++;
  particle.position = PointInBox();
  particle.position += direction * recipe.radius.Draw(chance);
  particle.velocity = direction * recipe.speed.Draw(chance);
  particle.lifetime = recipe.lifetime.Draw(chance);
  particle.look = chance.Range(0, static_cast<int>(recipe.sprites.size()));
  particle.size = recipe.size.most > 0 ? recipe.size.Draw(chance)
                                       : recipe.sprites.at(particle.look)->frame.Size().x * kUnitsPerPixel;
  particle.angle = recipe.angle.Draw(chance);
  particle.spin = recipe.spin.Draw(chance);
  particle.color = startColor;
  if (!recipe.colors.empty()) {
    particle.color = startColor * recipe.colors[chance.Range(0, static_cast<int>(recipe.colors.size()))];
  }

  if (!recipe.local) {
    const Node& node = *GetNode();
    particle.position = node.World().Point(particle.position) + worldShift;
    particle.velocity = node.World().Vector(particle.velocity);
    particle.size *= ScaleOf(node);
    if (!recipe.alignToMotion) particle.angle += node.Angle();
  }
  Move(particle, headStart);
  particles.push_back(particle);
}

Vec2 ParticleSystem::PointInBox() {
  const float across = chance.Range(-0.5f, 0.5f);
  const float along = chance.Range(-0.5f, 0.5f);
  return recipe.box * Vec2(across, along);
}

void ParticleSystem::Finish() {
  finishDue = false;
  if (recipe.ending == ParticleEnding::Destroy) {
    GetNode()->Destroy();
  } else {
    SetActive(false);
  }
}

Vec2 ParticleSystem::WorldPositionOf(const Particle& particle) const {
  return recipe.local ? GetNode()->World().Point(particle.position) : particle.position;
}

float ParticleSystem::WorldRadiusOf(const Particle& particle) const {
  return SizeOf(particle) / 2 * (recipe.local ? ScaleOf(*GetNode()) : 1);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * recipe.sizeOverLife.At(particle.age / particle.lifetime, 1);
}

[[gnu::always_inline]] inline Vec2 ParticleSystem::StretchOf(const Particle& particle, const Sprite& sprite) const {
  Vec2 scale = recipe.aspect * (SizeOf(particle) / sprite.frame.Size().x);
  if (recipe.stretch != 0) scale.y *= 1 + recipe.stretch * Length(particle.velocity);
  return scale;
}

[[gnu::always_inline]] inline Affine ParticleSystem::PlacementOf(const Particle& particle, Vec2 scale) const {
  const Vec2 up = DirectionOf(particle.angle + (recipe.alignToMotion ? HeadingOf(particle.velocity) : 0));
  const Affine placement{Vec2(up.y, -up.x) * scale.x, up * scale.y, particle.position};
  return recipe.local ? GetNode()->World() * placement : placement;
}

void ParticleSystem::Draw(Painter& painter, const Paint& paint) const {
  const int lookCount = static_cast<int>(recipe.sprites.size());
  const Sides shown = SidesOf(painter.ShownArea());
  for (const Particle& particle : particles) {
    const float share = particle.age / particle.lifetime;
    const int look = recipe.flipBook ? std::min(static_cast<int>(share * lookCount), lookCount - 1) : particle.look;
    const Sprite& sprite = *recipe.sprites.at(look);

    Paint own = paint;
    own.light = paint.light * particle.color * recipe.colorOverLife.At(share, Color::White());
    own.light.a *= recipe.alphaOverLife.At(share, 1);
    // Faded out, it would leave nothing on the list, nor would it off the view: one in the world is not placed
    // unless a square round it that holds its picture, however it is turned, reaches what is shown, with room for
    // rounding. What is not a number is placed.
    if (own.light.a <= 0) continue;
    const Vec2 scale = StretchOf(particle, sprite);
    if (!recipe.local) {
      const float reach =
          (std::abs(scale.x) + std::abs(scale.y)) * ExtentOf(sprite.bounds) * (1 + kRoundingRoom) + kRoundingRoom;
      if (IsBeyond(particle.position, reach, shown)) continue;
    }
    painter.DrawSmallSprite(sprite, PlacementOf(particle, scale), own);
  }
}

}  // namespace pyre
