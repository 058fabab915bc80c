/*
 * Switches the dragon's shields, effects, ornaments and lean on and off. Bind() finds the nodes
 * and gathers the ornaments, and Init() clears what is left over before a new life. Shield state
 * has no flag of its own: it is read from whether the shield nodes are active, so showing a shield
 * is what makes it count. Leans pass through typeAni, which holds back repeats, and then reach
 * both the animation manager and an event.
 */
#include "player/ShipData.h"

#include <charconv>

#include "battle/effects/FX.h"
#include "battle/items/ShieldDragon.h"
#include "battle/pools/PoolController.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/events/GameEvents.h"
#include "foundation/rules/Utilities.h"
#include "foundation/tables/GameData.h"
#include "player/AnimationShipManager.h"

namespace pyre {
namespace {

constexpr float kSkillBurstSeconds = 2;
constexpr float kFlyOffDipSeconds = 0.6f;
constexpr int kStarsPerAura = 2;

/// 5 for a piece named "star5-crest"; 0 for one that is no ornament.
int StarOf(std::string_view name) {
  constexpr std::string_view kPrefix = "star";
  int star = 0;
  // When no digits follow the prefix, from_chars leaves the 0 in place, so "starfish" is no
  // ornament. In "star5-crest" it stops at the dash and gives 5.
  if (name.starts_with(kPrefix)) std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), star);
  return star;
}

}  // namespace

PYRE_BEHAVIOUR(ShipData);

void ShipData::Bind(Fields& fields) {
  BindOrOwn(fields, "animationShipManager", animationShipManager);
  BindOrOwn(fields, "col", col);
  BindOrOwn(fields, "ColHitLaze", ColHitLaze);
  fields.Expect(col, "a dragon needs a collider");
  fields.Required("transPosPet", transPosPet);
  fields.Expect(transPosPet.size() == 2, "a dragon has a place for a pet on either side");
  fields.Required("shieldItemDragon", shieldItemDragon);
  fields.Required("objShieldRivive", objShieldRivive);
  fields.Required("effShoot", effShoot);
  fields.Required("ObjFxSkill", ObjFxSkill);
  fields.Required("objEffSkillActive", objEffSkillActive);
  fields.Required("colorUpgade", colorUpgade);
  fields.Optional("offsetXidleAni", offsetXidleAni);
  fields.Optional("offsetYidleAni", offsetYidleAni);
  FindOrnaments(*GetNode());
}

// Searches to any depth, since a piece may hang under a node that is no ornament itself.
void ShipData::FindOrnaments(Node& under) {
  for (const auto& child : under.Children()) {
    if (const int star = StarOf(child->Name())) ornaments.push_back({child.get(), star});
    FindOrnaments(*child);
  }
}

void ShipData::Init(ShipController& ship) {
  ActiveShieldItem(false);
  ActiveShieldRivive(false);
  shieldItemDragon->Init(&ship);
  IsSpeedup = false;
  IsSpeedupRS8 = false;
  ObjFxSkill->SetActive(false);
  objEffSkillActive->SetActive(false);
  RemoveFX(FxMagnet);
  RemoveFX(FxSpeedUp);
}

void ShipData::ActiveShieldItem(bool isActive) { shieldItemDragon->SetActive(isActive); }

// The collider is switched opposite to the shield, so the call with false in Init() is also what
// makes the dragon touchable again.
void ShipData::ActiveShieldRivive(bool isActive) {
  objShieldRivive->SetActive(isActive);
  col->SetEnabled(!isActive);
}

bool ShipData::IsShield() const { return shieldItemDragon->IsActiveSelf(); }

bool ShipData::IsUsingShield() const { return IsShield() || objShieldRivive->IsActiveSelf(); }

// An effect that went back to its pool may by now be active under another dragon, so a pointer to
// it proves nothing. It has to be active and inside this dragon's own node.
bool ShipData::Wears(const FX* effect) const {
  return effect && effect->IsActiveSelf() && effect->GetNode()->IsInside(GetNode());
}

// Takes the field by reference, so that it is cleared even when the effect is no longer the
// dragon's to give back.
void ShipData::RemoveFX(Ref<FX>& effect) {
  if (Wears(effect)) PoolController::Instance().Restore(effect);
  effect = nullptr;
}

void ShipData::ActiveFxSkill() {
  ObjFxSkill->SetActive(true);
  objEffSkillActive->SetActive(true);
  // Without this, the timer of an earlier use would cut the new burst short: used at 0 and again
  // at 1.5 seconds, the burst should end at 3.5 and not at 2.
  burstEnd.Dispose();
  burstEnd = Timers::After(this, kSkillBurstSeconds, [this] { ObjFxSkill->SetActive(false); });
}

// Every two stars move one colour on: stars 0 to 3 take the first entry, 4 and 5 the second. The
// clamp needs at least one colour in the table. Ornaments go by the star alone, so they stay on
// when the aura is hidden.
void ShipData::SetColorUpgrade(bool isActive, int star) {
  if (isActive) {
    const auto& colors = Tables().dataGameConfig.HexColorUpgrade;
    // A dragon borrowed at the highest star has one more than there are colours for.
    const int entry = std::clamp(star / kStarsPerAura, 1, static_cast<int>(colors.size())) - 1;
    colorUpgade->startColor = Helper::ToColor(colors.at(entry));
  }
  colorUpgade->SetActive(isActive);
  for (const Ornament& ornament : ornaments) ornament.piece->SetActive(star >= ornament.star);
}

// NONE is stored but not played, which lets the next lean toward a target through whatever it is.
void ShipData::SetAnimation(TypeAniDragon type) {
  typeAni = type;
  if (type != TypeAniDragon::NONE) Play(type);
}

// Sideways wins over ahead: with both offsets at 0.2, a way of (0.3, 5) leans RIGHT. Within both
// offsets the dragon goes back to FLY.
void ShipData::SetAnimation(Vec2 currentPos, Vec2 target) {
  const Vec2 way = target - currentPos;
  TypeAniDragon lean = TypeAniDragon::FLY;
  if (std::abs(way.x) > offsetXidleAni) {
    lean = way.x > 0 ? TypeAniDragon::RIGHT : TypeAniDragon::LEFT;
  } else if (std::abs(way.y) > offsetYidleAni) {
    lean = way.y > 0 ? TypeAniDragon::UP : TypeAniDragon::DOWN;
  }
  if (lean != typeAni) SetAnimation(lean);
}

Routine ShipData::SetAniMoveFinished() {
  SetAnimation(TypeAniDragon::DOWN);
  co_await Seconds(kFlyOffDipSeconds);
  SetAnimation(TypeAniDragon::UP);
}

// The event goes out even for a dragon without an animation manager.
void ShipData::Play(TypeAniDragon type) const {
  if (animationShipManager) animationShipManager->Play(type);
  EventManager::Instance().Raise(AnimationPetEvent(type));
}

}  // namespace pyre
