#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleRecipe.h"

namespace pyre {

/// One particle. Its place and speed are in the world, or in its system's node when the recipe is `local`.
struct Particle {
  Vec2 position{};
  Vec2 velocity{};
  float age = 0;
  float lifetime = 0;
  float size = 0;
  float angle = 0;
  float spin = 0;
  Color color;
  int look = 0;  ///< Which of the recipe's sprites it shows.
  int id = 0;    ///< Counts up, so that game logic can tell a particle from frame to frame.
};

/// Emits, moves and draws particles. They move whether or not anything is drawn.
class ParticleSystem final : public Renderer {
 public:
  using FamilyRoot = ParticleSystem;
  static constexpr Family kFamily = Family::ParticleSystem;

  ParticleSystem() { JoinFamily(kFamily); }
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Draw(Painter& painter, const Paint& paint) const override;

  /// These three and `IsAlive` take in the systems on the nodes below, so that an effect is handled as one.
  void Play();
  /// Emits no more; what is in the air lives on.
  void Stop();
  void Clear();
  bool IsAlive() const;

  bool IsEmitting() const { return emitting; }
  void Emit(int count);

  std::span<Particle> Particles() { return particles; }
  bool HasParticles() const { return !particles.empty(); }
  Vec2 WorldPositionOf(const Particle& particle) const;
  float WorldRadiusOf(const Particle& particle) const;

  ParticleRecipe recipe;
  /// Tints the particles emitted from now on.
  Color startColor;

 private:
  void Begin();
  void Advance(float seconds);
  void Move(Particle& particle, float seconds) const;
  void EmitDue(float seconds);
  void Spawn(Vec2 worldShift, float headStart);
  Vec2 PointInBox();
  void Finish();
  float SizeOf(const Particle& particle) const;
  /// How much a particle's picture is stretched across and along, from its pixels to the world or its node.
  Vec2 StretchOf(const Particle& particle, const Sprite& sprite) const;
  Affine PlacementOf(const Particle& particle, Vec2 scale) const;

  std::vector<Particle> particles;
  RandomSource chance{0};
  Vec2 lastPosition{};
  float clock = 0;
  float owed = 0;
  int nextId = 0;
  bool emitting = false;
  bool fresh = false;
  bool burstDue = false;
  bool finishDue = false;
};

}  // namespace pyre
