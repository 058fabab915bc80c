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

  void OnCreate() override { fullShadowOffset = shadow->worldOffset; }

  void InitInfor(const InfoWave* wave) override {
    Shooter::InitInfor(wave);
    this->GetNode()->SetLocalScale(initScale);
    this->componentData->ActiveBoxCollider(false);
    this->volley.isArmed = false;
    Haze().ChangeBlackColor(colorLowestHeight, kHazeSeconds);
  }

  void UpdateEnemy() override {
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

}  // namespace pyre
