/*
 * Splits an enemy's HP into stacked segments and shows the one being emptied, either over the
 * enemy or, for a named boss, through events to the HUD. `Init` must come first: it sets the HP
 * per segment and takes segments from the pool. `UpdateHp` then works out the current segment from
 * the HP lost, and `OnEnemyDie` sends the last event and gives the segments back. Each segment
 * draws a fill and a trail that can follow it later.
 */
#include "combat/enemy/HealthBarManager.h"

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "combat/enemy/EnemyController.h"
#include "engine/data/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Timers.h"
#include "foundation/events/GameEvents.h"

namespace pyre {
namespace {

constexpr float kThinnestFill = 0.02f;
constexpr float kTrailSeconds = 0.5f;
/// The sorting order of the first segment's fill; each later one lies two below.
constexpr int kTopOrder = 100;

/// A boss is an enemy with a name, and its bar is the one of its own body, not of a part's or of its parts together.
std::string HudNameOf(const EnemyComponentData& owner, const HealthBarManager& bar) {
  // An enemy counts as named when the localization has a key made of `boss_` and its type's name.
  // An empty result means that the bar is drawn over the enemy.
  const EnemyController* controller = owner.controller.Get();
  if (!controller || controller->componentData.Get() != &owner || owner.healthManager.Get() != &bar) return {};
  std::string key = "boss_" + NameOf(controller->typeEnemy);
  return Service<Localization>().Has(key) ? key : std::string();
}

}  // namespace

PYRE_BEHAVIOUR(HealthBarScript);
PYRE_BEHAVIOUR(HealthBarManager);

Template HealthBarScript::Source() { return Template::Load("01 Others/prfHpBar"); }

void HealthBarScript::Bind(Fields& fields) {
  fields.Required("hpRemain", hpRemain);
  fields.Required("hpEffect", hpEffect);
}

void HealthBarScript::Init(int index, const Sprite* sprite, Vec2 size, bool limitsMinScaleX) {
  fullSize = size;
  isLimitedMinScaleX = limitsMinScaleX;
  scaleHp = 1;
  hpRemain->sprite = sprite;
  // Fill and trail alternate downwards: segment 0 uses 100 and 99, segment 1 uses 98 and 97. An
  // emptied segment therefore uncovers the next one.
  hpRemain->sortingOrder = kTopOrder - 2 * index;
  hpEffect->sortingOrder = hpRemain->sortingOrder - 1;
  Fill(*hpRemain);
  Fill(*hpEffect);
}

void HealthBarScript::UpdateHp(bool isShow, float remainOnBar, float hpPerBar, ETypeEffectTakeDamage typeEffect) {
  SetActive(isShow);
  // With the limit on, a nearly empty segment keeps 2 percent of its width, so a living enemy
  // still shows some fill.
  scaleHp = std::max(remainOnBar / hpPerBar, isLimitedMinScaleX ? kThinnestFill : 0);
  Fill(*hpRemain);
  if (typeEffect == ETypeEffectTakeDamage::Immediatly) return Fill(*hpEffect);
  // The trail reads `scaleHp` when the timer fires, so after two quick hits the first timer
  // already brings it to the newest value.
  Timers::After(ThisLife(), kTrailSeconds, [this] { Fill(*hpEffect); });
}

void HealthBarScript::Fill(SpriteRenderer& part) const {
  part.size = Vec2(fullSize.x * scaleHp, fullSize.y);
  // Shifting by half the lost width keeps the left edge in place: a width of 2 at half fill
  // becomes 1 and moves by -0.5, so the left edge stays at -1.
  part.GetNode()->SetLocalPosition({(part.size->x - fullSize.x) / 2, 0});
}

void HealthBarManager::Bind(Fields& fields) {
  fields.Required("background", background);
  fields.Optional("typeEffect", typeEffect);
  fields.Optional("size", size);
}

void HealthBarManager::Init(EnemyComponentData& owner, float totalHp, int totalBar, std::optional<Vec2> fixedPosition,
                            bool isLimitedMinScaleX) {
  componentData = &owner;
  hudName = HudNameOf(owner, *this);
  fixedPos = fixedPosition;
  // Measured once and kept. By a later `Init` the bar may have been moved or its owner turned, and
  // the authored offset could no longer be read from the positions.
  if (!distancefromEnemy) distancefromEnemy = owner.Position() - Position();
  hpBarCurrent = 0;
  hpBarLast = 0;
  SetTotalHp(totalHp, totalBar);
  // Segments of an earlier life go back to the pool before new ones are added, or they would stay
  // in the array and be counted as HP left.
  ReturnSegments();
  ActiveHpbar(false);

  const auto& sprites = Battle().data.spriteHpBar;
  for (int index = 0; index < totalBar; ++index) {
    auto* segment =
        PoolController::Instance().SpawnUnder<HealthBarScript>(HealthBarScript::Source(), background->GetNode());
    // Sprites repeat when there are more segments than sprites; the list must not be empty, as its
    // size is the divisor.
    segment->Init(index, sprites[index % sprites.size()], size, isLimitedMinScaleX);
    arrHealthBar.emplace_back(segment);
  }
}

// `totalBar` must be at least 1, because it divides the total.
void HealthBarManager::SetTotalHp(float totalHp, int totalBar) { hpPerBar = totalHp / static_cast<float>(totalBar); }

void HealthBarManager::UpdateHp(float remainHp, float totalHp) {
  if (!componentData || componentData->controller->isDie) return;
  // Neither full HP nor 0 draws anything: death is left to `OnEnemyDie`.
  const bool isHurt = remainHp > 0 && remainHp < totalHp;
  ActiveHpbar(isHurt && hudName.empty());
  if (!isHurt) return;

  // With 300 HP in three segments, 150 left means 150 lost: segment 1 is current and holds 200 -
  // 150 = 50. A hit from 250 to 180 moves from segment 0 to 1, so segment 0 is reported as
  // finished and segment 1 is shown with 100, not 80.
  hpBarCurrent = static_cast<int>((totalHp - remainHp) / hpPerBar);
  const float remainOnBar = hpPerBar * static_cast<float>(hpBarCurrent + 1) - (totalHp - remainHp);
  const int emptied = std::exchange(hpBarLast, hpBarCurrent);
  const bool startsSegment = emptied != hpBarCurrent;
  if (startsSegment) OnFinishBar(emptied);
  // The hit that uncovers a segment shows it whole.
  ShowSegments(startsSegment ? hpPerBar : remainOnBar);
  TellHud(startsSegment ? hpPerBar : remainOnBar, false);
}

void HealthBarManager::TellHud(float remainOnBar, bool isDead) const {
  if (hudName.empty()) return;
  const int segmentsLeft = std::max(1, static_cast<int>(arrHealthBar.size()) - hpBarCurrent);
  EventManager::Instance().Raise(EventBossHealth(hudName, remainOnBar / hpPerBar, segmentsLeft, isDead));
}

void HealthBarManager::ShowSegments(float remainOnBar) {
  for (int index = 0; index <= hpBarCurrent && index < std::ssize(arrHealthBar); ++index) {
    if (index == hpBarCurrent) {
      arrHealthBar[index]->UpdateHp(true, remainOnBar, hpPerBar, typeEffect);
    } else {
      arrHealthBar[index]->SetActive(false);
    }
  }
}

void HealthBarManager::ActiveHpbar(bool isActive) { background->SetActive(isActive); }

void HealthBarManager::OnFinishBar(int index) const {
  if (OnFinishHealthBarCallback) OnFinishHealthBarCallback(index);
}

void HealthBarManager::OnEnemyDie() {
  if (arrHealthBar.empty()) return;
  // Sent while the segments are still held. Once they are returned the array is empty, and that
  // makes a second call do nothing.
  TellHud(0, true);
  ReturnSegments();
  ActiveHpbar(false);
  OnFinishBar(kEnemyDied);
}

void HealthBarManager::ReturnSegments() {
  for (HealthBarScript* segment : std::exchange(arrHealthBar, {})) PoolController::Instance().Restore(segment);
}

void HealthBarManager::OnLateFrame() {
  // Runs late in the frame, so the bar follows where its owner ended up; a hidden bar is left
  // where it is.
  if (componentData && background->IsActive()) ResetPosition();
}

void HealthBarManager::ResetPosition() {
  if (isUpdatePosHp) SetPosition(fixedPos.value_or(componentData->Position() - *distancefromEnemy));
  // Level, and unmirrored on a mirrored limb.
  const Vec2 own = glm::abs(GetNode()->LocalScale());
  // Taking the absolute scale first keeps the sign from flipping back on every frame under a
  // mirrored parent.
  GetNode()->SetLocalScale({own.x * Sign(GetNode()->Parent()->Scale().x), own.y});
  GetNode()->SetAngle(0);
}

}  // namespace pyre
