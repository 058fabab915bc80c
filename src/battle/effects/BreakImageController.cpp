#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace pyre {

/// One shard of a broken picture, thrown anew each time it is switched on.
class BreakBlock final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("speed", originSpeed);
    fields.Optional("gravity", gravity);
  }

  void OnCreate() override { originLocalAngle = GetNode()->LocalAngle(); }

  void OnEnable() override {
    speed = originSpeed * Random::Looks().Range(1 - kSpeedSpread, 1 + kSpeedSpread);
    GetNode()->SetLocalAngle(originLocalAngle);
  }

  void OnFrame() override {
    GetNode()->Translate(speed * Vec2(directionMove, 1) * Time::Delta());
    speed.y += gravity * Time::Delta();
  }

  int directionMove = 1;

 private:
  static constexpr float kSpeedSpread = 0.2f;
  Vec2 originSpeed{};
  Vec2 speed{};
  float gravity = -15;
  float originLocalAngle = 0;
};

/// A picture in pieces, its children, which fly apart and fade; it is whole again whenever it is switched on.
class BreakImageController final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("timeOut", timeOut);
    fields.Required("timeTransperant", timeTransperant);
    fields.Required("speedColor", speedColor);
    for (const auto& child : GetNode()->Children()) {
      fields.Expect(child->Get<Image>() && child->Get<BreakBlock>(), "each shard needs an image and a BreakBlock");
    }
  }

  void OnCreate() override {
    for (const auto& child : GetNode()->Children()) {
      shards.push_back({child->Get<Image>(), child->LocalPosition()});
      child->Get<BreakBlock>()->directionMove = GetNode()->LocalScale().x > 0 ? 1 : -1;
    }
  }

  void OnEnable() override {
    age = 0;
    alpha = 1;
    for (const Shard& shard : shards) {
      shard.image->GetNode()->SetLocalPosition(shard.home);
      shard.image->SetColor(Color::White());
    }
  }

  void OnFrame() override {
    if (age >= timeOut) {
      Vanish();
    } else if (age >= timeTransperant) {
      Fade();
    }
    age += Time::Delta();
  }

 private:
  struct Shard {
    Ref<Image> image;
    Vec2 home;
  };

  /// The shards draw on one alpha in turn, so each is fainter than the one before, and more of them fade sooner.
  void Fade() {
    for (const Shard& shard : shards) {
      alpha = std::max(alpha - Time::Delta() * speedColor, 0.0f);
      shard.image->SetAlpha(alpha);
    }
  }

  void Vanish() {
    for (const Shard& shard : shards) shard.image->SetAlpha(0);
    SetActive(false);
  }

  std::vector<Shard> shards;
  float timeOut = 0;
  float timeTransperant = 0;
  float speedColor = 0;
  float age = 0;
  float alpha = 1;
};

PYRE_BEHAVIOUR(BreakBlock);
PYRE_BEHAVIOUR(BreakImageController);

}  // namespace pyre
