/*
 * Keeps a body and its parts in step through one life. `tmpListParts` holds the living parts and
 * decides who can be hurt: while it has entries the body ignores damage, and each dying part
 * reports to `UpdateListPart`, which drops items and, after the last one, exposes or kills the
 * body. `listParts` keeps the dead ones too, for rebuilding and the next life.
 */
#include "combat/enemy/EnemyMultiPart.h"

namespace pyre {

template <class Mover>
void EnemyMultiPart<Mover>::Bind(Fields& fields) {
  Mover::Bind(fields);
  fields.Optional("isHasSelfHp", isHasSelfHp);
  if (fields.Optional("listParts", listParts)) return;
  for (PartEnemy* part : this->GetNode()->template GetAllInChildren<PartEnemy>(true)) listParts.emplace_back(part);
}

template <class Mover>
void EnemyMultiPart<Mover>::ExpectParts(const Fields& fields, int count) const {
  fields.Expect(std::ssize(listParts) == count, fmt::format("it needs {} parts, not {}", count, listParts.size()));
}

template <class Mover>
void EnemyMultiPart<Mover>::InitInfor(const InfoWave* wave) {
  Mover::InitInfor(wave);
  ActiveCollider(false);
  tmpListParts = listParts;
  percentDropItemCurrent = 0;
  for (PartEnemy* part : listParts) {
    part->SetPartTypeEnemy(this->typeEnemy);
    part->InitInfor(wave);
    part->InitPartEnemy(this);
  }
}

template <class Mover>
void EnemyMultiPart<Mover>::RebuildPart(PartEnemy& part, const InfoWave* wave) {
  part.SetPartTypeEnemy(this->typeEnemy);
  part.InitInfor(wave);
  part.InitPartEnemy(this);
  ActiveCollider(false);
  // A part that is still alive must not be listed twice, or the count of guns and targets would be
  // wrong.
  if (std::ranges::find(tmpListParts, Ref<PartEnemy>(&part)) == tmpListParts.end()) tmpListParts.emplace_back(&part);
}

template <class Mover>
void EnemyMultiPart<Mover>::UpdateEnemy() {
  Mover::UpdateEnemy();
  for (PartEnemy* part : listParts) {
    // Checked before each part, since an update may take the body out of play halfway through the
    // list.
    if (this->IsActive()) part->UpdateEnemy();
  }
}

template <class Mover>
void EnemyMultiPart<Mover>::HP(float damage) {
  if (tmpListParts.empty()) Mover::HP(damage);
}

template <class Mover>
void EnemyMultiPart<Mover>::UpdateListPart(PartEnemy* part) {
  std::erase(tmpListParts, part);
  percentDropItemCurrent += part->GetPercentDropItem() * 100;
  DropItemByKillPartEnemy(part->Position());
  if (!tmpListParts.empty() || this->isDie) return;

  if (isHasSelfHp) {
    // The exposed body needs some HP left for a last hit to take.
    if (this->hp <= 0) this->hp = 1;
    ActiveCollider(true);
  } else {
    this->ForceDie();
    this->SetShakingCamera();
  }
}

template <class Mover>
void EnemyMultiPart<Mover>::DropItemByKillPartEnemy(Vec2 position) {
  // Shares are summed as floats and may end just short of a threshold. Parts worth 0.3 and 0.7
  // leave 69.999 and then about -0.001, so items at 70 and 0 both drop.
  constexpr float kRoundingSlack = 1e-3f;
  this->DropCarriedItems(100 - percentDropItemCurrent - kRoundingSlack, position);
}

template <class Mover>
void EnemyMultiPart<Mover>::OnDied() {
  Mover::OnDied();
  ActivePartCollider(false);
  for (PartEnemy* part : listParts) part->Disarm();
}

template <class Mover>
void EnemyMultiPart<Mover>::OnPooled() {
  for (PartEnemy* part : listParts) part->componentData->EnemyDie();
  Mover::OnPooled();
}

template <class Mover>
std::vector<EnemyController*> EnemyMultiPart<Mover>::GetListEnemyCanAttack() {
  std::vector<EnemyController*> targets = Mover::GetListEnemyCanAttack();
  for (PartEnemy* part : tmpListParts) {
    if (part->IsCanAttack()) targets.push_back(part);
  }
  return targets;
}

template <class Mover>
void EnemyMultiPart<Mover>::ActiveCollider(bool isActive) {
  this->componentData->ActiveBoxCollider(isActive);
}

template <class Mover>
void EnemyMultiPart<Mover>::ActivePartCollider(bool isActive) {
  for (PartEnemy* part : listParts) part->ActiveBoxCollider(isActive && !part->isDie);
}

// The template's bodies live in this file, so a new mover needs a line here and its `extern` twin
// in the header.
template class EnemyMultiPart<EnemyMoveAI>;
template class EnemyMultiPart<EnemyMovePathLoop>;

}  // namespace pyre
