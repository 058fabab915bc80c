#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class EnemyComponentData;
class SpriteRenderer;
class Template;
struct Sprite;

/// Whether the pale trail behind a bar's fill follows it at once, or half a second late.
PYRE_ENUM(ETypeEffectTakeDamage, Immediatly, TweenScale);

/// One segment of an HP bar, as wide as the whole bar.
class HealthBarScript final : public Behaviour {
 public:
  static Template Source();
  void Bind(Fields& fields) override;

  /// A lower `index` is drawn on top. `size` is that of a full segment.
  void Init(int index, const Sprite* sprite, Vec2 size, bool limitsMinScaleX);
  void UpdateHp(bool isShow, float remainOnBar, float hpPerBar, ETypeEffectTakeDamage typeEffect);

 private:
  void Fill(SpriteRenderer& part) const;

  Ref<SpriteRenderer> hpRemain;
  Ref<SpriteRenderer> hpEffect;
  Vec2 fullSize{};
  float scaleHp = 1;
  bool isLimitedMinScaleX = true;
};

/// Told the index of a segment that has run out.
using OnFinishHealthBar = std::function<void(int)>;

/// An enemy's HP bar: a stack of segments that empty one after another. It shows only once the enemy is hurt.
class HealthBarManager final : public Behaviour {
 public:
  /// What the callback is told in place of a segment when the enemy dies.
  static constexpr int kEnemyDied = 99;

  void Bind(Fields& fields) override;
  void OnLateFrame() override;

  /// With `fixedPosition` the bar stays there; without, it keeps its distance from the enemy.
  void Init(EnemyComponentData& owner, float totalHp, int totalBar, std::optional<Vec2> fixedPosition = {},
            bool isLimitedMinScaleX = true);
  void SetTotalHp(float totalHp, int totalBar);
  void UpdateHp(float remainHp, float totalHp);
  void ActiveHpbar(bool isActive);
  void OnEnemyDie();
  /// Puts it at its place, level.
  void ResetPosition();
  /// The segment that is emptying.
  int CurrentHealthBar() const { return hpBarCurrent; }

  OnFinishHealthBar OnFinishHealthBarCallback;
  bool isUpdatePosHp = true;

 private:
  void OnFinishBar(int index) const;
  void TellHud(float remainOnBar, bool isDead) const;
  void ShowSegments(float remainOnBar);
  void ReturnSegments();

  Ref<EnemyComponentData> componentData;
  Ref<SpriteRenderer> background;
  ETypeEffectTakeDamage typeEffect = ETypeEffectTakeDamage::Immediatly;
  /// Of the fill, inside the background's frame.
  Vec2 size{1, 0.1f};
  std::vector<Ref<HealthBarScript>> arrHealthBar;
  std::optional<Vec2> fixedPos;
  std::optional<Vec2> distancefromEnemy;
  int hpBarCurrent = 0;
  int hpBarLast = 0;
  float hpPerBar = 0;
  /// The text key of a boss's name, whose health the HUD shows across the top of the field in place of this bar.
  std::string hudName;
};

}  // namespace pyre
