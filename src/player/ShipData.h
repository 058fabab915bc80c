#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Timers.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class AnimationShipManager;
class FX;
class ParticleSystem;
class ShieldDragon;
class ShipController;

/// What a dragon shows and wears: its lean in flight, its shields, its effects and its looks by star.
class ShipData final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Takes off whatever an earlier life left on.
  void Init(ShipController& ship);

  void ActiveShieldItem(bool isActive);
  /// Under the revive shield nothing touches the dragon at all.
  void ActiveShieldRivive(bool isActive);
  /// Whether the item's bubble is up, and whether either shield is.
  bool IsShield() const;
  bool IsUsingShield() const;
  bool IsMagnet() const { return Wears(FxMagnet); }
  /// Gives `FxMagnet` or `FxSpeedUp` back to its pool, unless it has gone back by itself, and forgets it.
  void RemoveFX(Ref<FX>& effect);

  void ActiveFxSkill();
  /// Shows or hides the aura, and puts on the ornaments that so many stars have earned.
  void SetColorUpgrade(bool isActive, int star);

  /// Plays a lean, and has the pets and the shadow follow.
  void SetAnimation(TypeAniDragon type);
  /// The lean toward a point, unless that one is playing.
  void SetAnimation(Vec2 currentPos, Vec2 target);
  Routine SetAniMoveFinished();

  /// The body, far smaller than the picture: the dot on the dragon's back.
  Collider* Col() const { return col; }

  TypePet typePet = TypePet::None;
  TypeSS typeSS = TypeSS::None;
  TypeAniDragon typeAni = TypeAniDragon::NONE;
  Ref<AnimationShipManager> animationShipManager;
  /// Where the left and the right pet fly.
  std::vector<Ref<Node>> transPosPet;
  /// What the particles of enemy beams are tested against.
  Ref<Collider> ColHitLaze;
  Ref<Node> effShoot;
  /// Shown for as long as the active skill runs.
  Ref<Node> objEffSkillActive;
  /// The items' effects, which hang under the dragon.
  Ref<FX> FxSpeedUp;
  Ref<FX> FxMagnet;
  /// The speed-up of the item, and that of the rune stone, is running.
  bool IsSpeedup = false;
  bool IsSpeedupRS8 = false;

 private:
  /// A piece of the puppet that shows from that many stars on.
  struct Ornament {
    Ref<Node> piece;
    int star = 0;
  };

  void FindOrnaments(Node& under);
  bool Wears(const FX* effect) const;
  void Play(TypeAniDragon type) const;

  Ref<Collider> col;
  Ref<ShieldDragon> shieldItemDragon;
  Ref<Node> objShieldRivive;
  /// The burst with which the active skill starts.
  Ref<Node> ObjFxSkill;
  TimerHandle burstEnd;
  Ref<ParticleSystem> colorUpgade;
  std::vector<Ornament> ornaments;
  /// A target nearer than this, sideways and ahead, does not make the dragon lean.
  float offsetXidleAni = 0.2f;
  float offsetYidleAni = 0.2f;
};

}  // namespace pyre
