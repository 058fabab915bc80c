// The pylons that string lasers between one another.

#include "battle/level/WaveSpawner.h"
#include "battle/pools/PoolController.h"
#include "combat/bullets/lasers/BulletLinkedLaserLineRenderer.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace pyre {
namespace {

// The manager keeps a list of pylons and each pylon keeps its manager, so one class must be
// declared ahead of the other. For the same reason the manager's methods are defined below, once
// linkPoint is known.
class EnemyU2Controller;

/// Keeps the lasers of one wave, and goes when its last pylon does.
class LinkedEnemyManager final : public Behaviour {
 public:
  void Init(std::vector<Ref<EnemyU2Controller>> pylons, const std::vector<PairLinkedEnemy>& dataLinkedEnemy);
  void LinkedNodeHasDied(EnemyU2Controller* deadNode);

 private:
  void CreateLaserLinks(const std::vector<PairLinkedEnemy>& dataLinkedEnemy);
  void UpdateLaserLinks(const EnemyController* deadNode);

  std::vector<Ref<EnemyU2Controller>> listEnemies;
  std::vector<Ref<BulletLinkedLaserLineRenderer>> listLasers;
};

/// A pylon: unarmed but for the lasers that its wave gives it.
class EnemyU2Controller : public EnemyMoveStraight, public ILinkedEnemy {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Required("linkPoint", linkPoint);
  }

  // One manager is made for the whole wave. Each pylon learns of it before the manager gets the
  // list and strings the lasers, and the list keeps the order of members, because the link data
  // names pylons by their place in it.
  void LinkWave(std::span<EnemyController* const> members, const InfoWave& wave) override {
    auto* manager = Node::Create("LinkedEnemyManager")->Add<LinkedEnemyManager>();
    std::vector<Ref<EnemyU2Controller>> pylons;
    for (EnemyController* member : members) {
      // The cast is to a reference, so a member that is not a pylon throws std::bad_cast instead
      // of giving null. Init is virtual, so a pylon with a satellite also sets its starting angle
      // here.
      pylons.emplace_back(&dynamic_cast<EnemyU2Controller&>(*member))->Init(manager, wave.isSynchronizedRotation);
    }
    manager->Init(std::move(pylons), wave.listLinkedEnemy);
  }

  virtual void Init(LinkedEnemyManager* manager, bool /*isSynchronizedRotation*/) { linkedManager = manager; }

  /// However it goes, it is switched off.
  void OnDisable() override {
    // The handle is emptied before the manager is told, so a pylon reports once per wave: a second
    // disabling, or one before LinkWave, finds null and does nothing.
    if (LinkedEnemyManager* manager = std::exchange(linkedManager, nullptr)) manager->LinkedNodeHasDied(this);
  }

  void FXExploision() override {
    PoolController::Instance().SpawnFXExloision(Position(), TypeEffectExploision::Effect_Explosion_Enemy_100);
    componentData->explosion.ActiveExplosion();
  }

  Ref<Node> linkPoint;

 private:
  Ref<LinkedEnemyManager> linkedManager;
};

/// A pylon that also swings a satellite round itself, on a laser of its own.
class EnemyU3Controller final : public EnemyU2Controller {
 public:
  void Bind(Fields& fields) override {
    EnemyU2Controller::Bind(fields);
    fields.Required("laserSatellite", laserSatellite);
    fields.Required("satelliteHolder", satelliteHolder);
    fields.Required("satellite", satellite);
    fields.Optional("rotateSpeed", rotateSpeed);
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyU2Controller::InitInfor(wave);
    laserSatellite->InitLinkObject(this, linkPoint, satellite);
  }

  void Init(LinkedEnemyManager* manager, bool isSynchronizedRotation) override {
    EnemyU2Controller::Init(manager, isSynchronizedRotation);
    // In a synchronized wave every satellite starts at angle 0, so those with equal rotateSpeed
    // stay in step; otherwise each starts at a random angle.
    satelliteHolder->SetAngle(isSynchronizedRotation ? 0 : static_cast<float>(Random::Range(0, 360)));
  }

  void Move() override {
    EnemyU2Controller::Move();
    // Scaling by the frame's time keeps the swing independent of the frame rate: at 60 degrees a
    // second, a turn takes six seconds.
    satelliteHolder->Rotate(rotateSpeed * Time::Delta());
  }

 private:
  void OnDied() override {
    PoolController::Instance().SpawnFXExloision(satellite->Position(), TypeEffectExploision::Effect_Explosion_Enemy_50);
    laserSatellite->ActiveLaser(false, false);
  }

  Ref<BulletLinkedLaserLineRenderer> laserSatellite;
  Ref<Node> satelliteHolder;
  Ref<Node> satellite;
  float rotateSpeed = 60;
};

/// Follows another node and turns with it, as far above and to the right of it as it started away from it.
class ShadowUpdateTransform final : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Required("baseTransform", baseTransform); }
  // The absolute value is taken for x and y apart, so a start at (-2, 3) from the base gives the
  // offset (2, 3).
  void OnStart() override { distanceShadow = glm::abs(Position() - baseTransform->Position()); }

  // It runs late in the frame so as to copy where the base has ended up. The offset is added
  // unrotated, so turning the base does not swing this node around it.
  void OnLateFrame() override {
    SetPosition(baseTransform->Position() + distanceShadow);
    GetNode()->SetAngle(baseTransform->Angle());
  }

 private:
  Ref<Node> baseTransform;
  Vec2 distanceShadow{};
};

void LinkedEnemyManager::Init(std::vector<Ref<EnemyU2Controller>> pylons,
                              const std::vector<PairLinkedEnemy>& dataLinkedEnemy) {
  listEnemies = std::move(pylons);
  CreateLaserLinks(dataLinkedEnemy);
}

void LinkedEnemyManager::CreateLaserLinks(const std::vector<PairLinkedEnemy>& dataLinkedEnemy) {
  using Link = BulletLinkedLaserLineRenderer;
  for (const PairLinkedEnemy& pair : dataLinkedEnemy) {
    // The indices count from 0 in the wave's order, and at() throws std::out_of_range on a bad
    // one. An owner with partners 1 and 2 gets two lasers, one to each.
    EnemyU2Controller* owner = listEnemies.at(pair.indexOwner);
    for (const int index : pair.indexPartners) {
      EnemyU2Controller* partner = listEnemies.at(index);
      Link* laser = listLasers.emplace_back(PoolController::Instance().Spawn<Link>(Link::Source(), Position()));
      laser->InitLinkPartner(owner, partner, owner->linkPoint, partner->linkPoint);
    }
  }
}

// The lasers go first, while the pylon is still listed; the manager's node is destroyed only when
// no pylon is left, even if the last laser went earlier.
void LinkedEnemyManager::LinkedNodeHasDied(EnemyU2Controller* deadNode) {
  UpdateLaserLinks(deadNode);
  std::erase(listEnemies, deadNode);
  if (listEnemies.empty()) GetNode()->Destroy();
}

void LinkedEnemyManager::UpdateLaserLinks(const EnemyController* deadNode) {
  std::vector<Ref<BulletLinkedLaserLineRenderer>> kept;
  for (BulletLinkedLaserLineRenderer* laser : listLasers) {
    if (!laser) continue;
    // A laser needs both its ends. In a chain of pylons 0-1-2, the loss of 1 switches off both
    // lasers and leaves 0 and 2 unlinked; the loss of 0 leaves the laser 1-2 in kept.
    if (laser->ownerController == deadNode || laser->nodeController == deadNode) {
      laser->ActiveLaser(false, true);
    } else {
      kept.emplace_back(laser);
    }
  }
  listLasers = std::move(kept);
}

PYRE_BEHAVIOUR(EnemyU2Controller);
PYRE_BEHAVIOUR(EnemyU3Controller);
PYRE_BEHAVIOUR(ShadowUpdateTransform);

}  // namespace
}  // namespace pyre
