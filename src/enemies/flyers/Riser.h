/*
 * Keeps a shooter below the fight until its derived class brings it up. Each life starts small,
 * hazed over, unarmed and with its collider off; the derived enemy scales the node up in its own
 * time and calls `Surfaced` to undo the rest. The node's scale stands for height, and the shadow's
 * offset follows it on each update. The staged kind adds a stop at a middle height, and moves the
 * sprites and shadow from the ground's sorting layers to the enemies' at full height.
 */
#pragma once

#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "combat/enemy/TimedShooter.h"
#include "engine/render/SpriteRenderer.h"

namespace pyre {

/// A shooter that starts far below the fight: small, hazy, silent and out of reach until it has `Surfaced`.
template <class Shooter>
class Riser : public Shooter {
 public:
  void Bind(Fields& fields) override {
    Shooter::Bind(fields);
    fields.Optional("initScale", initScale);
    fields.Required("colorLowestHeight", colorLowestHeight);
    fields.Required("shadow", shadow);
  }

  // The offset is kept at full size because `UpdateEnemy` overwrites the shadow's own. Scaling the
  // live value instead would shrink it further on each frame.
  void OnCreate() override { fullShadowOffset = shadow->worldOffset; }

  void InitInfor(const InfoWave* wave) override {
    Shooter::InitInfor(wave);
    this->GetNode()->SetLocalScale(initScale);
    this->componentData->ActiveBoxCollider(false);
    // Set after the shooter's own start, so that it stays unarmed until `Surfaced`.
    this->volley.isArmed = false;
    Haze().ChangeBlackColor(colorLowestHeight, kHazeSeconds);
  }

  void UpdateEnemy() override {
    // An offset of (1, -2) becomes (0.4, -0.8) at scale 0.4, so the shadow moves away from the
    // body as it rises.
    shadow->worldOffset = fullShadowOffset * this->GetNode()->LocalScale().x;
    Shooter::UpdateEnemy();
  }

 protected:
  static constexpr float kHazeSeconds = 0.5f;

  void Surfaced() {
    this->componentData->ActiveBoxCollider(true);
    this->volley.isArmed = true;
    Haze().ResetBlackColor();
  }

  EnemyGetHitFlashEffect& Haze() const { return *this->componentData->getHitEffect; }

  Ref<SpriteRenderer> shadow;
  float initScale = 0.4f;
  Color colorLowestHeight;

 private:
  Vec2 fullShadowOffset{};
};

/// A riser that passes through a middle height, and below the fight is drawn among the ground's enemies.
template <class Shooter>
class StagedRiser : public Riser<Shooter> {
 public:
  void Bind(Fields& fields) override {
    Riser<Shooter>::Bind(fields);
    fields.Required("colorLowHeight", colorLowHeight);
  }

  void InitInfor(const InfoWave* wave) override {
    Riser<Shooter>::InitInfor(wave);
    DrawBelowTheFight();
  }

 protected:
  static constexpr float kMiddleScale = 0.8f;

  /// To one of the heights below the fight.
  Routine GoToHeight(float scale, float seconds, Color haze) {
    co_await tween::Scale(this->GetNode(), scale, seconds);
    // The haze and the sorting change only when the scaling has finished, so during the climb it
    // still looks as it did at the height it left.
    this->Haze().ChangeBlackColor(haze, Riser<Shooter>::kHazeSeconds);
    DrawBelowTheFight();
  }

  Routine GoToFullHeight(float seconds) {
    co_await tween::Scale(this->GetNode(), 1.0f, seconds);
    this->Haze().ResetBlackColor();
    SortAs(SortingLayer::Enemies, 1, SortingLayer::Shadows);
  }

  Color colorLowHeight;

 private:
  void DrawBelowTheFight() {
    constexpr int kOverGroundEnemies = 99;
    SortAs(SortingLayer::Ground, kOverGroundEnemies, SortingLayer::GroundShadows);
  }

  void SortAs(SortingLayer layer, int order, SortingLayer shadowLayer) {
    // The result is used without a test, so the enemy's node must have a sorting group for this to
    // find. The shadow gets its own layer, apart from the group's.
    SortingGroup& group = *this->GetNode()->template GetInChildren<SortingGroup>();
    group.sortingLayer = layer;
    group.sortingOrder = order;
    this->shadow->sortingLayer = shadowLayer;
  }
};

}  // namespace pyre
