/*
 * Keeps two mirrored side beams and a centre beam, each with its own rhythm. The side beams are
 * laid anew whenever `Shoot` runs and hurt what they cross when `TimeShoot` is due, while a timer
 * makes the centre beam strike the first enemy fifty times a second. Damage goes through
 * `CheckDPS` for both, so one tick costs a target the same from either.
 */
#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Timers.h"
#include "player/Targeting.h"
#include "player/skills/SkillActiveDragonController.h"

namespace pyre {

/// Refraction: two beams that bounce off the sides of the field, and a third that leaps onto the first enemy.
class SkillActiveDragon10 final : public SkillActiveDragonController {
 public:
  void Bind(Fields& fields) override {
    SkillActiveDragonController::Bind(fields);
    fields.Optional("angleGunRight", right.slant);
    fields.Optional("angleGunLeft", left.slant);
    fields.Required("transLazeRight", right.gun);
    fields.Required("transLazeLeft", left.gun);
    fields.Required("lineLazeR", right.line);
    fields.Required("lineLazeL", left.line);
    fields.Required("glintR", right.glint);
    fields.Required("glintL", left.glint);
    fields.Required("transLazeCenter", transLazeCenter);
    fields.Required("lineCenter", lineCenter);
  }

  // The timer's callback holds `this`, so it is stopped when the skill's object is disabled
  // without `DisableSkill`.
  void OnDisable() override { cancer.Dispose(); }

  void Init(ShipController& ship, TypeSkillActiveDragon type) override {
    SkillActiveDragonController::Init(ship, type);
    HideBeams();
    // Must follow the base's `Init`, which comes before `Atk` is used here. An `Atk` of 100 gives
    // 100 / 50 = 2 a tick.
    dps = Atk / kTicksPerSecond;
  }

  void ActiveSkill() override {
    SkillActiveDragonController::ActiveSkill();
    // The beams are laid before they are shown, so they don't appear for a moment where the last
    // skill left them.
    SetPositionLaze();
    ActiveLineLaze(true);
    // Without this, a skill started again while it runs would have two timers striking.
    cancer.Dispose();
    cancer = Timers::Every(this, 1 / kTicksPerSecond, [this] { StrikeFirstEnemy(); });
  }

  void DisableSkill() override {
    SkillActiveDragonController::DisableSkill();
    cancer.Dispose();
    HideBeams();
  }

 private:
  static constexpr float kTicksPerSecond = 50;
  static constexpr float kCenterLingerSeconds = 0.3f;
  static constexpr float kBeamTop = kField.max.y + 0.3f;

  /// A beam from its gun to one side of the field, and mirrored from there to above the top.
  struct SideBeam {
    // Only the steepness of `slant` counts; `edge` picks the side and its sign turns the second
    // leg back inward. From (0,0) at 45 degrees with the edge at 3 and the top at 8, the bounce is
    // at (3,3) and the end at (3 - 5, 8) = (-2,8). `slant` must not be 0, since `rise` is a
    // divisor.
    void Lay() {
      const float rise = std::abs(std::tan(slant * kDegToRad));
      const Vec2 start = gun->Position();
      const Vec2 bounce{edge, start.y + std::abs(edge - start.x) * rise};
      const Vec2 end{edge - Sign(edge) * std::abs(kBeamTop - bounce.y) / rise, kBeamTop};
      line->points = {start, bounce, end};
      glint->SetPosition(bounce);
    }

    float edge = 0;
    /// Degrees above the horizontal.
    float slant = 0;
    Ref<Node> gun{};
    Ref<LineRenderer> line{};
    Ref<Node> glint{};
  };

  void Shoot() override {
    // Laid before the check for being due, so the beams follow the guns between ticks and the hits
    // are tested on the fresh points.
    SetPositionLaze();
    if (!IsDue(TimeShoot)) return;
    CheckCollisionLaze(right);
    CheckCollisionLaze(left);
  }

  void SetPositionLaze() {
    right.Lay();
    left.Lay();
    lineCenter->SetEnds(transLazeCenter->Position(), pointTopLaze);
  }

  // Tests the very points that are drawn, leg by leg. An enemy crossed by both legs takes a tick
  // from each.
  void CheckCollisionLaze(const SideBeam& beam) const {
    const std::vector<Vec2>& points = beam.line->points;
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
      for (const CastHit& hit : Physics::LinecastAll(points[leg - 1], points[leg], EnemyLayers())) {
        if (hit) CheckDPS(*hit.collider->GetNode());
      }
    }
  }

  void CheckDPS(const Node& target) const {
    IHealth* health = target.Get<IHealth>();
    if (!health) return;
    // The effect is placed before the hit, while the target is still there to give its position.
    PoolController::Instance().SpawnFXExloision(target.Position(), TypeEffectExploision::Effect_Light_Yellow);
    if (!KillIfKamikaze(target)) health->HP(dps);
  }

  void StrikeFirstEnemy() {
    const std::vector<EnemyController*> targets = Helper::GetListEnemyCanAttack(1);
    if (targets.empty()) return;
    // Remembered so that `SetPositionLaze` can keep the beam on the spot of the last strike while
    // the gun moves.
    pointTopLaze = targets.front()->Position();
    lineCenter->SetEnds(transLazeCenter->Position(), pointTopLaze);
    lineCenter->SetActive(true);
    // Only the latest strike may hide the beam, or it would flicker.
    StopAllRoutines();
    // Each strike starts the 0.3 seconds afresh. Ticks come every 0.02 seconds, so the beam stays
    // lit while there are targets and goes out 0.3 seconds after the last one.
    StartRoutine(IEDisableLineCenter());
    CheckDPS(*targets.front()->GetNode());
  }

  Routine IEDisableLineCenter() {
    co_await Seconds(kCenterLingerSeconds);
    lineCenter->SetActive(false);
  }

  void ActiveLineLaze(bool isActive) {
    right.line->SetActive(isActive);
    left.line->SetActive(isActive);
  }

  void HideBeams() {
    ActiveLineLaze(false);
    lineCenter->SetActive(false);
  }

  // The slants are defaults that `Bind` may replace; the edges are fixed, and their signs tell
  // `Lay` which way is inward.
  SideBeam right{.edge = kField.max.x, .slant = 50};
  SideBeam left{.edge = kField.min.x, .slant = -50};
  Ref<Node> transLazeCenter;
  Ref<LineRenderer> lineCenter;
  Vec2 pointTopLaze{};
  /// The centre beam's ticks, and the damage of one tick of any beam.
  TimerHandle cancer;
  float dps = 0;
};

PYRE_BEHAVIOUR(SkillActiveDragon10);

}  // namespace pyre
