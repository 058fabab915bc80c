/*
 * Lends out stomp effects from a pool and takes them back once spent. `Reset` comes before the
 * spawns of a life, since each effect remembers the owner's life it was spawned in.
 */
#include "combat/enemy/StompMarks.h"

#include "engine/scene/Timers.h"

namespace pyre {

void StompMarks::Bind(Fields& fields, const char* name) { fields.Required(name, prefabsFXStomping); }

void StompMarks::Check(Fields& fields) const {
  fields.Expect(prefabsFXStomping && prefabsFXStomping.Prototype().Get<FXStomping>(), "its stomps are an FXStomping");
}

void StompMarks::Reset(Life owner) {
  pool.DestroyStored();
  pool = {};
  life = owner;
}

FXStomping* StompMarks::SpawnFXStomping(Node* foot) {
  constexpr float kSettleSeconds = 0.1f;
  FXStomping* fx = pool.New();
  if (!fx) fx = prefabsFXStomping.Instantiate<FXStomping>();
  fx->GetNode()->SetParent(nullptr);
  fx->SetActive(false);
  fx->actionDestroy = [this, left = life](FXStomping* spent) {
    // An effect that outlasts its owner's life destroys itself and leaves the pool alone.
    if (left.IsOver()) return spent->GetNode()->Destroy();
    RestoreFXStomping(spent);
  };
  fx->SetPosition(foot->Position());
  // The effect appears only after 0.1 seconds, at the place the foot has reached by then.
  Timers::After(fx->ThisLife(), kSettleSeconds, [fx = Ref(fx), foot = Ref(foot)] {
    if (!fx || !foot) return;
    fx->SetPosition(foot->Position());
    fx->SetActive(true);
  });
  return fx;
}

void StompMarks::RestoreFXStomping(FXStomping* fx) {
  fx->SetActive(false);
  fx->actionDestroy = {};
  pool.Store(fx);
}

}  // namespace pyre
