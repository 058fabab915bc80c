#pragma once

#include "combat/enemy/EnemyBossAI.h"

namespace pyre {

/// A phase that knows its boss by its own class.
template <class Boss>
class BossAction : public FSMActionBoss {
 public:
  void Check(Fields& fields) override {
    fields.Expect(GetNode()->template GetInParents<Boss>(true), "this phase belongs under " + TypeName(typeid(Boss)));
  }

  void Init(EnemyController* enemy) override {
    FSMActionBoss::Init(enemy);
    bossController = dynamic_cast<Boss*>(enemy);
  }

 protected:
  Ref<Boss> bossController;
};

}  // namespace pyre
