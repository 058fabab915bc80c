/*
 * Applies the chosen boosters straight to the figures of a ship, its pets and its rune stone. For
 * each kind with a count above zero, a short-lived booster is built, and Init must fix its
 * percentage before SetBonus uses it. The bonuses are added to the current figures, so applying
 * them again without resetting those figures would stack them.
 */
#include "player/Boosters.h"

#include "foundation/profile/Profile.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"
#include "player/pets/PetController.h"
#include "player/runes/SSController.h"

namespace pyre {
namespace {

int TimesChosen(TypeAdvancedTech type) {
  const Profile& profile = RunningProfile();
  // The comparison adds 1 when the video's booster is this kind, so a selected count of 1 becomes
  // 2.
  return profile.GetSelectedAdvancedTech(type) + (profile.typeAdvancedTech_Video == ToInt(type));
}

template <class Booster>
void ApplyIfChosen(ShipController& ship, TypeAdvancedTech type) {
  if (TimesChosen(type) == 0) return;
  Booster booster;
  booster.Init(ship, type);
  booster.SetBonus();
}

}  // namespace

void ApplyBoosters(ShipController& ship) {
  ApplyIfChosen<AtkBooster>(ship, TypeAdvancedTech::ATK);
  ApplyIfChosen<FireRateBooster>(ship, TypeAdvancedTech::FIRE_RATE);
  ApplyIfChosen<SkillCountDownBooster>(ship, TypeAdvancedTech::SKILL_COOLDOWN);
  ApplyIfChosen<HpBooster>(ship, TypeAdvancedTech::HP);
}

void BaseAdvancedTech::Init(ShipController& ship, TypeAdvancedTech type) {
  Ship = &ship;
  const float percent = Tables().dataGameConfig.listPercentBonusBoosters.at(ToInt(type));
  // With 10 percent in the table and a count of 2 this is 20, which turns an attack of 200 into
  // 240.
  PercentBonus = percent * static_cast<float>(TimesChosen(type));
}

void AtkBooster::SetBonus() {
  Ship->Atk += BonusOn(Ship->Atk);
  for (PetController* pet : Ship->Pets()) {
    pet->Atk += BonusOn(pet->Atk);
    pet->SetDamage(pet->Atk);
  }
}

void FireRateBooster::SetBonus() {
  Ship->SpeedBullet += BonusOn(Ship->SpeedBullet);
  // The interval shrinks by the share: 20 percent off 0.5 seconds leaves 0.4.
  Ship->TimeShoot -= BonusOn(Ship->TimeShoot);
  for (PetController* pet : Ship->Pets()) {
    pet->SpeedBullet += BonusOn(pet->SpeedBullet);
    pet->TimeShoot -= BonusOn(pet->TimeShoot);
    // The saved interval has to follow the change, or it would still hold the slower one.
    pet->TimeShootSave = pet->TimeShoot;
    pet->SetupSpeedBullet();
  }
}

void SkillCountDownBooster::SetBonus() {
  // The cut is truncated, not the result: 15 percent of 30 is 4.5, so 4 seconds go and 26 remain.
  // A cut below one second changes nothing.
  Ship->TimeCountDownSkill -= std::trunc(BonusOn(Ship->TimeCountDownSkill));
  if (SSController* stone = Ship->GetSS()) stone->TimeCountDownSkill -= std::trunc(BonusOn(stone->TimeCountDownSkill));
}

void HpBooster::SetBonus() {
  // Taken before HpMax grows, so the escort is healed by the same amount that the dragon gains.
  const float bonus = BonusOn(Ship->HpMax);
  Ship->HpMax += bonus;
  Ship->Hp = Ship->HpMax;
  Ship->HealEscort(bonus);
}

}  // namespace pyre
