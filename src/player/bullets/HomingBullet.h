#pragma once

#include "player/Targeting.h"

namespace pyre {

/// Makes a kind of friendly bullet chase enemies.
template <class Bullet>
class HomingBullet : public Bullet {
 public:
  void Bind(Fields& fields) override {
    Bullet::Bind(fields);
    seeker.Bind(fields);
  }

  void UpdateMove() override {
    seeker.Steer(*this->GetNode());
    Fly(this->GetNode()->Up() * this->m_speed);
  }

  /// Before it is fired: its first target, or null.
  void InitFollow(Collider* target) { seeker.Follow(target); }

 protected:
  void Fly(Vec2 velocity) {
    this->GetNode()->Translate(velocity * this->Delta());
    this->Whirl();
    this->CheckRemoveBulletPlayer();
  }

 private:
  TargetSeeker seeker;
};

}  // namespace pyre
