/*
 * Turns template data into shots on child nodes, and forwards firing, speed and stop calls to
 * them. Setup takes three steps: `Build` creates the shots and parks each with its remaining
 * fields in `unboundWaves`, `Bind` places and binds them, and `Check` validates them and empties
 * the list. One emitter drives a single shot, the other an indexed list whose entries may also
 * refer to shots that are behaviours elsewhere.
 */
#include "combat/bullets/BulletController.h"

#include "engine/scene/NodeBuilder.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(BulletController, "gun", "");
PYRE_BEHAVIOUR_AS(MultiBulletController, "emitter", "waves");

SkornBaseShot* BaseBulletController::BuildWave(const Data& wave) {
  Fields fields(wave);
  std::string kind;
  fields.Required("shot", kind);
  // The default name counts the waves built so far: the first becomes wave0, the second wave1.
  Node* holder = Node::Create(fields.Get("name", "wave" + std::to_string(unboundWaves.size())), GetNode());
  // A kind registered under the `shot/` prefix wins over a behaviour with the same bare name.
  const std::string key = NodeBuilder::IsBehaviourKey("shot/" + kind) ? "shot/" + kind : kind;
  auto* shot = dynamic_cast<SkornBaseShot*>(NodeBuilder::AttachUnbound(key, *holder));
  if (!shot) wave.Fail("there is no shot '" + kind + "'");
  // `shot` and `name` are used up here. Left in, they would count as unread keys and be refused in
  // `Check`.
  unboundWaves.push_back({shot, Fields(wave.Without("shot").Without("name"), holder)});
  return shot;
}

void BaseBulletController::BindWaves() {
  for (auto& [shot, fields] : unboundWaves) {
    Node& holder = *shot->GetNode();
    // `from` is looked up from the emitter's node. The new parent is set first, so that `at` is a
    // position in that parent's space.
    if (const Data* from = fields.Take("from")) holder.SetParent(Read<Ref<Node>>(*from, GetNode()), false);
    holder.SetLocalPosition(fields.Get("at", holder.LocalPosition()));
    shot->Bind(fields);
  }
}

void BaseBulletController::Check(Fields&) {
  for (auto& [shot, fields] : unboundWaves) {
    shot->Check(fields);
    fields.RejectUnreadKeys();
  }
  unboundWaves.clear();
}

void BulletController::Build(Fields& fields) {
  bullet = BuildWave(fields.Source());
  // The wave reads these keys, and rejects those that it does not know.
  for (const auto& [key, value] : fields.Source().Entries()) fields.Take(key);
}

void BulletController::Bind(Fields&) { BindWaves(); }

// An emitter of one shot has no shot by index: asking for one is an error of the caller, refused before anything fires.
void BulletController::Shoot(int) {
  throw GameError("an emitter of one shot fires no shot by index: Shoot(index) is not supported, call Shoot()");
}

void BulletController::SetBulletSpeedAndDamagePercent(float bulletSpeed, float _dmgPercent) {
  bullet->SetBulletSpeedAndDamagePercent(bulletSpeed, _dmgPercent);
}

void MultiBulletController::Build(Fields& fields) {
  const Data waves = fields.Get<Data>("waves");
  const Data shared = fields.Get("all", fields.Source().WithEntries({}));
  for (const Data& wave : waves.Items()) {
    // The shared keys form the base and the wave is merged onto them. An entry that is no map
    // leaves a null slot, which keeps the indices equal to those of the template's list until
    // `Bind` fills it.
    listWave.emplace_back(wave.IsMap() ? BuildWave(wave.WithEntries(shared.Entries()).MergedWith(wave)) : nullptr);
  }
  fields.Expect(!listWave.empty(), "an emitter needs a wave");
}

void MultiBulletController::Bind(Fields& fields) {
  BindWaves();
  // A wave that is only a path names a shot that is a behaviour of its own.
  const Data waves = fields.Get<Data>("waves");
  for (std::size_t index = 0; index < listWave.size(); ++index) {
    if (!listWave[index]) ReadValue(waves.Items()[index], listWave[index], fields);
  }
  fields.Optional("counts", bulletNumberWave);
}

void MultiBulletController::InitBullet(Behaviour* character, bool isLobby) {
  // `Shoot()` loops up to this count, which starts at 0. `Shoot(index)` does not look at it.
  countWave = static_cast<int>(listWave.size());
  for (SkornBaseShot* wave : listWave) {
    if (wave) wave->Init(character, isLobby);
  }
}

void MultiBulletController::Shoot() {
  for (int index = 0; index < countWave; ++index) Shoot(index);
}

void MultiBulletController::SetBulletSpeedAndDamagePercent(float bulletSpeed, float _dmgPercent) {
  for (const auto& wave : listWave) wave->SetBulletSpeedAndDamagePercent(bulletSpeed, _dmgPercent);
}

void MultiBulletController::ForceStopShooting() {
  countWave = static_cast<int>(listWave.size());
  for (SkornBaseShot* wave : listWave) {
    if (wave) wave->ForceStopShooting();
  }
}

// With counts of 3 and 5, a call with 1 gives the first wave 5 bullets. Both lookups throw when
// out of range, so an empty `bulletNumberWave` makes every call throw.
void MultiBulletController::SetNumberBullet(int wave) { listWave.at(0)->m_bulletNum = bulletNumberWave.at(wave); }

}  // namespace pyre
