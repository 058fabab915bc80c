// The Sun Bastion and the Brass Scorpion: big enemies that time their guns themselves, and open a core at the end.

#include "battle/flow/GameController.h"
#include "battle/level/MapController.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/PartGroups.h"
#include "enemies/carriers/CarrierGuns.h"
#include "enemies/minibosses/Shatters.h"
#include "engine/animation/Animator.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

using GunGroup = std::vector<Ref<CarrierGun>>;

// Dead guns stay in their group, so the living are gathered afresh for each shot.
std::vector<CarrierGun*> Living(const GunGroup& group) {
  std::vector<CarrierGun*> living;
  for (CarrierGun* gun : group) {
    if (!gun->isDie) living.push_back(gun);
  }
  return living;
}

/// Fires one top gun at a time, and bursts of as many salvos as it has bottom groups. Its last part is its core.
template <class Body, int kGroups>
class GunCarrier : public Body {
 public:
  void Bind(Fields& fields) override {
    Body::Bind(fields);
    fields.Required("listPartGunsTop", listPartGunsTop);
    // The field names count from 1 and the array from 0: "listPartGunsBottom_1" fills group 0.
    for (int group = 0; group < kGroups; ++group)
      fields.Required(fmt::format("listPartGunsBottom_{}", group + 1), bottomGroups[group]);
    fields.Optional("timeGunTop", timeGunTop);
    fields.Optional("timeGunBottom", timeGunBottom);
  }

  void Check(Fields& fields) override {
    Body::Check(fields);
    this->ExpectWeapons(fields, 0, 2);
    fields.Expect(this->componentData->animator, "a carrier needs an animator");
  }

  void Shoot() override {
    // AnyAlive must come first: it keeps Pick from getting an empty list, and the clock is not
    // asked once the top guns are gone.
    if (AnyAlive(listPartGunsTop) && topClock.IsDue()) Random::Pick(Living(listPartGunsTop))->PartDoShoot();
    // A burst lasts as many seconds as there are groups. If `timeGunBottom` is set shorter than
    // that, bursts overlap and take turns at the same `indexGunBottom`.
    if (HasBottomGuns() && bottomClock.IsDue()) this->StartRoutine(BottomBurst());
  }

  void UpdateListPart(PartEnemy* part) override {
    Body::UpdateListPart(part);
    // When countGuns gives 1, the part left is taken to be the core. The core must therefore stand
    // last in `listParts`, or the wrong collider is opened.
    if (this->countGuns() != 1 || this->isDie) return;
    this->listParts.back()->ActiveBoxCollider(true);
    this->Anim().SetTrigger("coreOpen");
  }

 protected:
  /// For each salvo of a burst, the groups that may fire it: the first with a living gun does.
  using SalvoTable = std::array<std::array<int, kGroups>, kGroups>;

  // The interval given here is only the default, which Bind may replace from the template.
  GunCarrier(const SalvoTable& salvos, float bottomInterval) : timeGunBottom(bottomInterval), salvoTable(salvos) {}

  // Call it from InitInfor, when the intervals have been bound. Resetting the index makes the
  // first burst begin with the table's first row.
  void StartGuns(float firstTopShot, float firstBurst) {
    topClock.Start(timeGunTop, firstTopShot);
    bottomClock.Start(timeGunBottom, firstBurst);
    indexGunBottom = 0;
  }

  bool HasBottomGuns() const { return std::ranges::any_of(bottomGroups, AnyAlive<CarrierGun>); }
  virtual void OnSalvo(int /*group*/) {}

  GunGroup listPartGunsTop;
  float timeGunTop = 2;
  float timeGunBottom;

 private:
  static constexpr float kSalvoGap = 1;

  Routine BottomBurst() {
    // Death is looked at before each salvo, as the carrier may die during the wait.
    for (int salvo = 0; salvo < kGroups && !this->isDie; ++salvo) {
      FireSalvo();
      co_await Seconds(kSalvoGap);
    }
  }

  void FireSalvo() {
    // The index moves on even if no group can fire. A whole burst uses each row once, so the next
    // one begins at the first row again.
    for (const int group : salvoTable[indexGunBottom++ % kGroups]) {
      if (!AnyAlive(bottomGroups[group])) continue;
      // The dead of the group get the order too; PartDoShoot decides for each gun whether it may
      // fire.
      for (CarrierGun* gun : bottomGroups[group]) gun->PartDoShoot();
      return OnSalvo(group);
    }
  }

  const SalvoTable salvoTable;
  std::array<GunGroup, kGroups> bottomGroups;
  VolleyClock topClock;
  VolleyClock bottomClock;
  int indexGunBottom = 0;
};

/// Sinks to its station, stops the ground and unfolds. Its wreck stays there, so it belongs at a level's end.
class EnemyO1 final : public GunCarrier<EnemyMultiPartAI, 2> {
 public:
  // The salvos take turns between the two groups. Once one group is dead, the other fires both.
  EnemyO1() : GunCarrier({{{0, 1}, {1, 0}}}, 3) {}

  void Bind(Fields& fields) override {
    GunCarrier::Bind(fields);
    fields.Optional("posTargetY", posTargetY);
    fields.Optional("timeAppear", timeAppear);
  }

  void Check(Fields& fields) override {
    GunCarrier::Check(fields);
    ExpectParts(fields, kPartCount);
  }

  void InitInfor(const InfoWave* wave) override {
    GunCarrier::InitInfor(wave);
    stateBoss = StateBoss::Move_Start;
    tmpAppear = 0;
    // The clocks start here, but Shoot does not reach them until the state is Idle_AND_ATTACK.
    StartGuns(0, 0);
  }

  void Move() override {
    // Unfold changes the state, so this test also makes sure that it runs only once for each
    // release.
    if (stateBoss != StateBoss::Move_Start || isDie) return;
    GetNode()->Translate(GetNode()->Up() * (-moveSpeed() * Time::Delta()));
    if (Position().y < posTargetY) Unfold();
  }

  // The states run from Move_Start to APPEAR to Idle_AND_ATTACK, not in the order of the enum. By
  // default the guns wait 2.5 seconds after unfolding begins.
  void UpdateEnemy() override {
    GunCarrier::UpdateEnemy();
    if (stateBoss != StateBoss::APPEAR) return;
    tmpAppear += Time::Delta();
    if (tmpAppear > timeAppear) stateBoss = StateBoss::Idle_AND_ATTACK;
  }

  void Shoot() override {
    if (stateBoss == StateBoss::Idle_AND_ATTACK) GunCarrier::Shoot();
  }

  // Does not call the base, so that the wreck stays where it is. It must therefore report itself
  // here.
  void RemoveEnemyToPool() override {
    componentData->EnemyDie();
    ReportWreck();
    Anim().SetTrigger("dead");
  }

 private:
  enum class StateBoss { Move_Start, Idle_AND_ATTACK, APPEAR };
  static constexpr int kPartCount = 7;

  void Unfold() {
    stateBoss = StateBoss::APPEAR;
    // Nothing in this class sets the ground moving again.
    Battle().mapController->isRunUpdateBackground = false;
    Anim().SetTrigger("appear");
    for (CarrierGun* gun : listPartGunsTop) {
      if (Animator* own = gun->componentData->animator) own->SetTrigger("appear");
    }
  }

  // Groups count from 0 and triggers from 1, so group 0 plays "group1Attack".
  void OnSalvo(int group) override { Anim().SetTrigger(group == 0 ? "group1Attack" : "group2Attack"); }

  float posTargetY = 4;
  float timeAppear = 2.5f;
  StateBoss stateBoss = StateBoss::Move_Start;
  float tmpAppear = 0;
};

/// Circles behind a row of loose guns. With those gone it flies twice as fast, and breathes fire from its tail.
class EnemyO2 final : public GunCarrier<Shatters<EnemyMultiPartPathLoop>, 3> {
 public:
  // With all groups alive they fire in the order 0, 1, 2. With group 1 dead the rows give 0, 2, 2,
  // so a burst keeps its three salvos while any group lives.
  EnemyO2() : GunCarrier({{{0, 1, 2}, {1, 2, 0}, {2, 1, 0}}}, 5) {}

  void Bind(Fields& fields) override {
    GunCarrier::Bind(fields);
    fields.Optional("timeGunFire", timeGunFire);
    fields.Required("offsetXgunBottom", offsetXgunBottom);
  }

  void Check(Fields& fields) override {
    GunCarrier::Check(fields);
    ExpectParts(fields, kPartCount);
    flameGun = RequirePart<GunFireO2>(fields, listParts);
  }

  void InitInfor(const InfoWave* wave) override {
    constexpr float kTopGunHeadStart = 1;
    // Must come before the guns are set up, since a GunBottom_O2 measures its descent from where
    // it then stands.
    SetRowLoose();
    GunCarrier::InitInfor(wave);
    // With the default of 2 seconds, the value passed for the first top shot is 1.
    StartGuns(timeGunTop - kTopGunHeadStart, timeGunBottom);
    flameClock.Start(timeGunFire, 0);
    isSetSpeedup = false;
  }

  void Shoot() override {
    GunCarrier::Shoot();
    // The flame and the higher speed wait until every bottom gun is dead.
    if (HasBottomGuns()) return;
    if (flameClock.IsDue()) flameGun->PartDoShoot();
    // The exchange returns the old flag, so the speed doubles once and not on every call.
    // InitInfor clears the flag for the next flight.
    if (!std::exchange(isSetSpeedup, true)) speed *= 2;
  }

 private:
  static constexpr int kPartCount = 10;
  static constexpr int kRowLength = 6;
  static constexpr std::array kRowAboveTop = {1.5f, 0.5f};

  /// The pool puts them back on the body, however it leaves.
  void SetRowLoose() {
    const float left = GameManager::tranSideLeft.x + offsetXgunBottom;
    const float right = GameManager::tranSideRight.x - offsetXgunBottom;
    // The first six parts must be the guns of the row. With edges at -5 and 5 they stand at -5,
    // -3, -1, 1, 3 and 5, by turns 1.5 and 0.5 above the top.
    for (int place = 0; place < kRowLength; ++place) {
      Node* gun = listParts[place]->GetNode();
      gun->SetParent(nullptr);
      // The cast matters: in whole numbers `place / 5` would be 0 for all but the last gun.
      gun->SetPosition({Lerp(left, right, static_cast<float>(place) / (kRowLength - 1)),
                        GameManager::tranSideTop.y + kRowAboveTop[place % 2]});
    }
  }

  float timeGunFire = 5;
  float offsetXgunBottom = 0;
  Ref<GunFireO2> flameGun;
  VolleyClock flameClock;
  bool isSetSpeedup = false;
};

PYRE_BEHAVIOUR(EnemyO1);
PYRE_BEHAVIOUR(EnemyO2);

}  // namespace
}  // namespace pyre
