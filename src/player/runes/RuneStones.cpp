/*
 * Ten kinds of rune stone, each filling in the steps that the shared controller calls: figures are
 * handed on in `Prepare`, and the skill then starts, runs frame by frame and ends. Some kinds fire
 * or burn by themselves, others hand the stone's figures to a summoned helper through `Init`. A
 * stone taken away in mid-skill gets `OnRemoved` in place of `OnSkillEnd`, so several kinds clean
 * up there as well or reset themselves in the next `Prepare`.
 */
#include "battle/flow/IngameData.h"
#include "battle/pools/PoolController.h"
#include "combat/bullets/BulletController.h"
#include "engine/physics/Physics.h"
#include "foundation/events/GameEvents.h"
#include "player/ShipController.h"
#include "player/ShipData.h"
#include "player/pets/PetController.h"
#include "player/runes/RuneBullets.h"
#include "player/runes/RuneSummons.h"
#include "player/runes/SSController.h"

namespace pyre {

/// Seeker fires volleys of homing bolts.
class SS01 final : public SSController {
 public:
  void Bind(Fields& fields) override {
    SSController::Bind(fields);
    fields.Required("multiController", multiController);
  }

  // `Prepare` counts on wave 0 being a `WaveSS01` when it reads the delay between bolts.
  void Check(Fields& fields) override { multiController->ExpectWaves<WaveSS01>(fields, 0, 0); }

 private:
  static constexpr int kBoltsPerWave = 4;

  void Prepare() override {
    multiController->InitBullet(this, false);
    for (const auto& wave : multiController->listWave) {
      wave->m_bulletNum = kBoltsPerWave;
      wave->m_bulletSpeed = SpeedBullet;
      wave->SetDamage(Atk);
    }
    // The pause is counted from the start of a volley, so the time its bolts take is added: a
    // pause of 2 with 0.1 between bolts gives 2 + 4 * 0.1 = 2.4 seconds. The sum doesn't grow from
    // one `Init` to the next, since the figures are read from the table anew before `Prepare`.
    TimeShoot += kBoltsPerWave * multiController->Wave<WaveSS01>(0).m_betweenDelay;
  }

  // A full clock lets the skill's first frame fire instead of waiting out a pause.
  void OnSkillStart() override { tmpTimeShoot = TimeShoot; }

  void OnSkillFrame() override {
    tmpTimeShoot += Time::Delta();
    if (tmpTimeShoot <= TimeShoot) return;
    tmpTimeShoot = 0;
    multiController->Shoot();
    PlayRuneSound(RuneSound::Volley);
  }

  Ref<MultiBulletController> multiController;
  float tmpTimeShoot = 0;
};

/// Echo raises a copy out of each pet, which fires with the stone's attack.
class SS02 final : public SSController {
 public:
  void Bind(Fields& fields) override {
    SSController::Bind(fields);
    fields.Required("objFx", objFx);
    // Effects are matched to copies by index, so `OnLateFrame` needs one for each copy.
    fields.Expect(objFx.size() == 2, "each of the two pets needs an effect");
  }

  void OnLateFrame() override {
    for (std::size_t side = 0; side < listPets.size(); ++side) objFx[side]->SetPosition(listPets[side]->Position());
  }

 private:
  static constexpr int kCopyLevel = 1;
  static constexpr float kRise = 1;
  static constexpr float kRiseTime = 0.5f;

  // Makes the copies once per `Init`, idle until the skill starts. They are listed in the order of
  // `Pets()`, because the later steps find the original and the effect by index.
  void Prepare() override {
    const TypePet type = shipController->shipData->typePet;
    for (const PetController* original : shipController->Pets()) {
      // Under the original's node the copy moves along with its pet, and `Lift` has only a local
      // height to change.
      auto* copy = PoolController::Instance().SpawnUnder<PetController>(IngameData::GetPet(type), original->GetNode());
      copy->GetNode()->SetLocalScale(1);
      copy->Init(*shipController, type, kCopyLevel, original->IsPetLeft, nullptr);
      copy->SetDamage(Atk);
      copy->SetActive(false);
      listPets.emplace_back(copy);
    }
    ShowFx(false);
  }

  void OnSkillStart() override {
    for (std::size_t side = 0; side < listPets.size(); ++side) {
      PetController& copy = *listPets[side];
      copy.SetTmpShoot(shipController->ListPets.at(side)->GetTmpShoot());
      copy.SetActive(true);
      Lift(copy, kRise);
    }
    ShowFx(true);
    PlayRuneSound(RuneSound::Twins);
  }

  void OnSkillFrame() override {
    for (const auto& copy : listPets) copy->Shoot();
  }

  void OnSkillEnd() override {
    for (const auto& copy : listPets) {
      copy->HideLaze();
      // The handle is captured by value, since the loop's variable is gone when the tween
      // completes half a second later.
      Lift(*copy, 0).OnComplete([copy] { copy->SetActive(false); });
    }
    ShowFx(false);
  }

  void OnRemoved() override {
    // The exchange empties the list, so the next `Prepare` starts from none and its new copies get
    // the indices 0 and 1 again.
    for (const auto& copy : std::exchange(listPets, {})) PoolController::Instance().Restore(copy);
    ShowFx(false);
  }

  // The running lift is killed first: if the skill starts again while the copies are still
  // sinking, the old tween's `OnComplete` would hide them in the middle of the new skill.
  static Tween Lift(const PetController& copy, float height) {
    tween::Kill(copy.GetNode());
    return tween::LocalMoveY(copy.GetNode(), height, kRiseTime);
  }

  void ShowFx(bool isShown) const {
    for (const auto& effect : objFx) effect->SetActive(isShown);
  }

  std::vector<Ref<PetController>> listPets;
  std::vector<Ref<Node>> objFx;
};

/// Tempest wakes a lightning dragon.
class SS03 final : public SSController {
 public:
  void Bind(Fields& fields) override {
    SSController::Bind(fields);
    fields.Required("prefabDragon", prefabDragon);
  }

 private:
  // The dragon copies its figures in `Init` and returns itself to the pool, so the stone keeps no
  // handle to it and has nothing to end.
  void OnSkillStart() override { PoolController::Instance().Spawn<DragonSS03>(prefabDragon, Position())->Init(*this); }

  Template prefabDragon;
};

/// Warden sets a guardian down. The stone keeps the one guardian through all its lives.
class SS04 final : public SSController {
 public:
  void Bind(Fields& fields) override {
    SSController::Bind(fields);
    fields.Required("preDragonShield", preDragonShield);
  }

  // The guardian is instantiated by the stone and not taken from a pool, so the stone has to
  // destroy it.
  void OnDestroy() override {
    if (dragonShield) dragonShield->GetNode()->Destroy();
  }

 private:
  void Prepare() override {
    // Made at the first `Init` and reused at later ones, which only give it the new attack and
    // hide it.
    if (!dragonShield) dragonShield = preDragonShield.Instantiate<DragonShield>();
    dragonShield->Init(*this);
  }

  void OnSkillStart() override {
    dragonShield->ActiveDragon(Position());
    PlayRuneSound(RuneSound::Ward);
  }

  void OnSkillEnd() override { dragonShield->FinishedSkill(); }
  // Removal sends the guardian off just as the skill's end does. If the skill has ended already,
  // the guardian's shield is down and the call does nothing.
  void OnRemoved() override { dragonShield->FinishedSkill(); }

  Template preDragonShield;
  Ref<DragonShield> dragonShield;
};

/// Inferno burns everything in a line ahead.
class SS05 final : public SSController {
 public:
  void Bind(Fields& fields) override {
    SSController::Bind(fields);
    fields.Required("effFire", effFire);
    fields.Optional("distance", distance);
  }

 private:
  static constexpr float radius = 0.5f;

  // The fire is hidden here too, because a removal in mid-skill doesn't reach `OnSkillEnd`. A
  // fresh ticker keeps time left from an earlier use out of the first tick.
  void Prepare() override {
    effFire->SetActive(false);
    ticker = {};
  }

  void OnSkillStart() override {
    effFire->SetActive(true);
    PlayRuneSound(RuneSound::FireBeam);
  }

  void OnSkillFrame() override {
    // The cast is repeated each frame, so the line follows the stone. With a `TimeShoot` of 0.2,
    // whatever is in the line takes the full `Atk` each time the ticker has gathered more than 0.2
    // seconds.
    ticker.Burn(Physics::CircleCastAll(Position(), radius, kUp, distance, EnemyLayers()), TimeShoot, Atk);
  }

  void OnSkillEnd() override { effFire->SetActive(false); }

  Ref<Node> effFire;
  float distance = 9.5f;
  BeamTicker ticker;
};

/// Geyser sends a surge up the field.
class SS06 final : public SSController {
 public:
  void Bind(Fields& fields) override {
    SSController::Bind(fields);
    fields.Required("prefabBulletSS06", prefabBulletSS06);
  }

 private:
  void OnSkillStart() override {
    PoolController::Instance().Spawn<BulletSS06>(prefabBulletSS06, Position())->Init(*this);
    PlayRuneSound(RuneSound::RisingBeam);
  }

  Template prefabBulletSS06;
};

/// Corona rings the dragon with little suns.
class SS07 final : public SSController {
 public:
  void Bind(Fields& fields) override {
    SSController::Bind(fields);
    fields.Required("bulletController", bulletController);
  }

  // `OnRemoved` uses `WaveShoot()` without a null test, so a gun of another type has to be caught
  // here.
  void Check(Fields& fields) override {
    const auto* rings = WaveShoot();
    fields.Expect(rings && std::ssize(rings->listTimeMoves) >= kRings, "its gun must be rune-rings with five times");
  }

 private:
  static constexpr int kRings = 5;

  CustomSkornSpiralMultiShot* WaveShoot() const { return bulletController->bullet.As<CustomSkornSpiralMultiShot>(); }

  void Prepare() override {
    SkornBaseShot& rings = *bulletController->bullet;
    // `NumberBullet` is the count for one ring: 12 of them make 12 * 5 = 60 bullets.
    rings.m_bulletNum = NumberBullet * kRings;
    rings.m_bulletSpeed = SpeedBullet;
    rings.SetDamage(Atk);
    bulletController->InitBullet(this, false);
  }

  void OnSkillStart() override { bulletController->Shoot(); }
  // The skill's end leaves the bullets alone; only the stone's removal calls them back.
  void OnRemoved() override { WaveShoot()->RestoreListBulletRS(); }

  Ref<BulletController> bulletController;
};

/// Quicksilver speeds up the fire of the dragon and its pets.
class SS08 final : public SSController {
 private:
  static constexpr float RATIO_SPEED = 1.5f;

  void OnSkillStart() override {
    shipController->shipData->IsSpeedupRS8 = true;
    shipController->SpeedupBullet(SpeedBullet, RATIO_SPEED);
  }

  void OnSkillEnd() override {
    shipController->ResetSpeedBullet();
    // The flag drops between the two calls, so `GetSpeedBulletNext` already runs without the
    // speedup.
    shipController->shipData->IsSpeedupRS8 = false;
    shipController->GetSpeedBulletNext();
  }
};

/// Starburst puts up a shield, which bursts if it lasts its time.
class SS09 final : public SSController {
 public:
  void Bind(Fields& fields) override {
    SSController::Bind(fields);
    fields.Required("shield", shield);
  }

 private:
  // This also puts away a shield left up by a removal in mid-skill. Such a shield doesn't burst,
  // since this kind has no step of its own for `OnRemoved`.
  void Prepare() override { shield->Init(*this); }

  void OnSkillStart() override {
    shield->ActiveDragon();
    PlayRuneSound(RuneSound::Ward);
  }

  void OnSkillEnd() override { shield->FinishedSkill(); }

  Ref<SS09Shield> shield;
};

/// Heartmoon heals the dragon and its escort with every bullet that hits.
class SS10 final : public SSController {
 public:
  void Bind(Fields& fields) override {
    SSController::Bind(fields);
    fields.Required("fxHp", fxHp);
  }

 private:
  static constexpr float ratioHp = 0.02f;

  void Prepare() override { Listen(false); }

  void OnSkillStart() override {
    Listen(true);
    PlayRuneSound(RuneSound::Ward);
  }

  void OnSkillEnd() override { Listen(false); }
  void OnRemoved() override { Listen(false); }

  void Listen(bool isListening) {
    fxHp->SetActive(isListening);
    // Removing first keeps the stone to one subscription. A skill started again while it runs gets
    // here twice in a row with true, and a second listener would heal twice for one hit.
    EventManager::Instance().RemoveListener(this, &SS10::OnHit);
    if (isListening) EventManager::Instance().AddListener(this, &SS10::OnHit);
  }

  // Heals a fiftieth of the attack for each event: with an `Atk` of 150, 150 * 0.02 = 3.
  void OnHit(const EventHpSS10&) { shipController->Heal(Atk * ratioHp); }

  Ref<Node> fxHp;
};

PYRE_BEHAVIOUR(SS01);
PYRE_BEHAVIOUR(SS02);
PYRE_BEHAVIOUR(SS03);
PYRE_BEHAVIOUR(SS04);
PYRE_BEHAVIOUR(SS05);
PYRE_BEHAVIOUR(SS06);
PYRE_BEHAVIOUR(SS07);
PYRE_BEHAVIOUR(SS08);
PYRE_BEHAVIOUR(SS09);
PYRE_BEHAVIOUR(SS10);

}  // namespace pyre
