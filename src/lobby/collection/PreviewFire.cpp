#include "combat/bullets/BulletController.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "player/bullets/DragonWaves.h"
#include "player/pets/PetController.h"

namespace pyre {

/// Has the model under its node fire for show. The shots are bare pictures of its real bullets, which stay in the
/// model's own space and so slide and scale with the page.
class PreviewFire final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("shot", shot);
    fields.Optional("interval", interval);
  }

  void OnFrame() override {
    sinceVolley += Time::Delta();
    if (sinceVolley < interval) return;
    sinceVolley = 0;
    FindModel();
    if (pet) {
      for (const auto& wave : pet->FiringWaves()) Fire(*wave);
    } else if (weapon) {
      for (const SkornBaseShot* wave : weapon->GetNode()->GetAllInChildren<SkornBaseShot>()) Fire(*wave);
    }
  }

 private:
  static constexpr float kRange = 4;
  static constexpr float kSpeed = 8;

  /// Searches under the node only when the model that it found last has gone or is hidden, which spares each volley
  /// a cast of every behaviour there.
  void FindModel() {
    const auto isShown = [](const auto& found) { return found && found->IsLive(); };
    if (isShown(pet) || isShown(weapon)) return;
    pet = GetNode()->GetInChildren<PetController>();
    weapon = pet ? nullptr : GetNode()->GetInChildren<BaseBulletController>();
  }

  void Fire(const SkornBaseShot& wave) {
    const auto* look = wave.m_bulletPrefab.Prototype().GetInChildren<SpriteRenderer>(true);
    if (!look) return;
    const auto* single = dynamic_cast<const WaveBulletDragon01*>(&wave);
    const float heading = single ? single->m_angle : 0;

    Node* fired = shot.Instantiate(GetNode());
    fired->Get<SpriteRenderer>()->sprite = look->sprite;
    fired->SetPosition(wave.Position());
    fired->SetLocalAngle(heading);
    fired->SetLocalScale(look->GetNode()->LocalScale());
    tween::LocalMove(fired, fired->LocalPosition() + DirectionOf(heading) * kRange, kRange / kSpeed)
        .SetEase(Ease::Linear)
        .OnComplete([fired] { fired->Destroy(); });
  }

  Template shot;
  Ref<PetController> pet;
  Ref<BaseBulletController> weapon;
  float interval = 0.2f;
  float sinceVolley = 0;
};

PYRE_BEHAVIOUR(PreviewFire);

}  // namespace pyre
