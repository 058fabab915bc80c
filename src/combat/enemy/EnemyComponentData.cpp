/*
 * Gathers the optional pieces of one enemy or part and drives them together through its life.
 * Binding searches the enemy's own nodes and then lets the template override what was found.
 * `InitData` readies the pieces for a life, `UpdateHp` feeds the bar, and `EnemyDie` closes the
 * life. Since a piece may be absent, the calls here test for it first.
 */
#include "combat/enemy/EnemyComponentData.h"

#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyController.h"
#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "combat/enemy/HealthBarManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Timers.h"

namespace pyre {
namespace {

constexpr float kSecondBlastSeconds = 1;

/// The nodes of one enemy, nearest first, without those of its parts.
class OwnNodes {
 public:
  explicit OwnNodes(Fields& bound) : fields(bound), nodes{bound.GetNode()} {
    // A breadth-first walk, which gives the nearest-first order. It goes by index because
    // `push_back` may reallocate the vector and would invalidate iterators. A child with its own
    // `EnemyComponentData` is a part: it is not added, so nothing below it is reached either.
    for (std::size_t next = 0; next < nodes.size(); ++next) {
      for (const auto& child : nodes[next]->Children()) {
        if (!child->Get<EnemyComponentData>()) nodes.push_back(child.get());
      }
    }
  }

  template <class T>
  void Bind(std::string_view key, Ref<T>& piece) const {
    // Stops at the first node that has the class, so a piece on the enemy's own node wins over one
    // on a child. A path in the template is read afterwards and replaces the find.
    for (auto node = nodes.begin(); node != nodes.end() && !piece; ++node) piece = (*node)->Get<T>();
    ReadIfGiven(key, piece);
  }

  void BindNode(std::string_view key, Ref<Node>& piece, std::string_view name) const {
    const auto named = std::ranges::find(nodes, name, &Node::Name);
    if (named != nodes.end()) piece = *named;
    ReadIfGiven(key, piece);
  }

 private:
  template <class T>
  void ReadIfGiven(std::string_view key, Ref<T>& piece) const {
    if (const Data* path = fields.Take(key)) ReadValue(*path, piece, fields);
  }

  Fields& fields;
  std::vector<Node*> nodes;
};

}  // namespace

PYRE_BEHAVIOUR(EnemyComponentData);

void DataExplosion::Init() const {
  for (Node* blast : {objExploDie, objExploDieFinish}) {
    if (blast) blast->SetActive(false);
  }
}

void DataExplosion::ActiveExplosion() const {
  if (objExploDie) objExploDie->SetActive(true);
  // The delay is bound to the second blast's life, so it cannot fire on a node whose life has
  // ended meanwhile.
  if (Node* second = objExploDieFinish)
    Timers::After(second->ThisLife(), kSecondBlastSeconds, [second] { second->SetActive(true); });
}

void EnemyComponentData::Bind(Fields& fields) {
  const OwnNodes own(fields);
  BindOrOwn(fields, "colTakeDamage", colTakeDamage);
  own.Bind("bulletController", bulletController);
  own.Bind("animator", animator);
  own.Bind("animationManager", animationManager);
  own.Bind("animationEventHandler", animationEventHandler);
  own.Bind("getHitEffect", getHitEffect);
  own.Bind("healthManager", healthManager);
  own.BindNode("rotationEnemy", rotationEnemy, "rotationEnemy");
  own.BindNode("transShadowEnemy", transShadowEnemy, "shadow");
  own.BindNode("objExploDie", explosion.objExploDie, "objExploDie");
  own.BindNode("objExploDieFinish", explosion.objExploDieFinish, "objExploDieFinish");
  fields.Optional("totalBarHP", totalBarHP);
  fields.Expect(totalBarHP >= 1, "totalBarHP is at least 1");
}

void EnemyComponentData::InitData(EnemyController& owner) {
  controller = &owner;
  if (bulletController) bulletController->InitBullet(&owner, false);
  // Reads `hpMax`, so the owner must have set its HP before it calls `InitData`.
  if (healthManager) healthManager->Init(*this, owner.hpMax, totalBarHP);
  if (animationEventHandler) animationEventHandler->Init(&owner);
  if (getHitEffect) getHitEffect->ResetColor();
  explosion.Init();
  // Undoes `EnemyDie`, which left the collider off at the end of the life before.
  ActiveBoxCollider(true);
}

void EnemyComponentData::EnemyDie() {
  if (healthManager) healthManager->OnEnemyDie();
  ActiveBoxCollider(false);
}

void EnemyComponentData::ActiveBoxCollider(bool isActive) {
  if (colTakeDamage) colTakeDamage->SetEnabled(isActive);
}

void EnemyComponentData::UpdateHp(float remainHp, float totalHp) {
  if (healthManager) healthManager->UpdateHp(remainHp, totalHp);
}

bool EnemyComponentData::IsOnGround() const {
  // Layer 0 counts as unset, so the climb goes on to the nearest ancestor with a layer, or to the
  // root. A part without a layer of its own thus takes its body's answer.
  const Node* node = GetNode();
  while (node->Layer() == 0 && node->Parent()) node = node->Parent();
  return node->Layer() == Layers::Index("EnemyGround");
}

}  // namespace pyre
