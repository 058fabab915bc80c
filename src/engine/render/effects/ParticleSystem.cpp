#include "engine/render/effects/ParticleSystem.h"

#include <limits>

#include "engine/render/ArtCatalog.h"
#include "engine/render/Camera.h"

namespace pyre {
namespace {

constexpr float kPrewarmStep = 1.0f / 20;
constexpr float kSwayRate = 3;
/// Spreads the particles' ids evenly round a circle, in radians.
constexpr float kGoldenAngle = 2.39996f;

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

Affine ParticleSystem::PlacementOf(const Particle& particle, const Sprite& sprite) const {
  const Vec2 up = DirectionOf(particle.angle + (recipe.alignToMotion ? HeadingOf(particle.velocity) : 0));
  Vec2 scale = recipe.aspect * (SizeOf(particle) / sprite.frame.Size().x);
  if (recipe.stretch != 0) scale.y *= 1 + recipe.stretch * Length(particle.velocity);
  const Affine placement{Vec2(up.y, -up.x) * scale.x, up * scale.y, particle.position};
  return recipe.local ? GetNode()->World() * placement : placement;
}

void ParticleSystem::Draw(Painter& painter, const Paint& paint) const {
  const int lookCount = static_cast<int>(recipe.sprites.size());
  for (const Particle& particle : particles) {
    const float share = particle.age / particle.lifetime;
    const int look = recipe.flipBook ? std::min(static_cast<int>(share * lookCount), lookCount - 1) : particle.look;
    const Sprite& sprite = *recipe.sprites.at(look);

    Paint own = paint;
    own.light = paint.light * particle.color * recipe.colorOverLife.At(share, Color::White());
    own.light.a *= recipe.alphaOverLife.At(share, 1);
    // Faded out, it would leave nothing on the list.
    if (own.light.a <= 0) continue;
    painter.DrawSmallSprite(sprite, PlacementOf(particle, sprite), own);
  }
}

}  // namespace pyre
