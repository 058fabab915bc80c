/*
 * Plays the burst of icons that links a reward to its counter. Launch starts twelve flights, each
 * of which takes an icon from the pool of its kind, runs one tween sequence and gives the icon
 * back on arrival.
 */
#include "foundation/save/FlyingItems.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

constexpr int kIcons = 12;
constexpr float kScatterSeconds = 0.3f;
constexpr float kGapSeconds = 0.05f;
constexpr float kDipDepth = 0.2f;
constexpr float kDipSeconds = 0.1f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

PYRE_BEHAVIOUR(FlyingItems);

void FlyingItems::Bind(Fields& fields) {
  fields.Required("listObjMove", listObjMove);
  // Map keys are unique, so a matching count means no kind is left without a template for the
  // lookup in SpawnItemMove.
  fields.Expect(std::ssize(listObjMove) == CountOf<TypeMoveItem>(), "every kind of item needs an icon");
  fields.Optional("offsetX", offsetX);
  fields.Optional("offsetY", offsetY);
}

void FlyingItems::Launch(TypeMoveItem type, Vec2 from, Vec2 to) {
  for (int icon = 0; icon < kIcons; ++icon) Fly(type, from, to, icon * kGapSeconds);
  if (type == TypeMoveItem::Coin) SoundManager::Instance()->PlaySoundBuyCoin();
  if (type == TypeMoveItem::Gem) SoundManager::Instance()->PlaySoundBuyGem();
}

Node* FlyingItems::SpawnItemMove(TypeMoveItem type, Vec2 position) {
  Node* icon = poolItemsMove[type].New();
  // An empty pool gives null, so new icons are made only when none is waiting for reuse.
  if (!icon) icon = listObjMove.at(type).Instantiate(GetNode());
  icon->SetActive(true);
  icon->SetPosition(position);
  return icon;
}

void FlyingItems::Fly(TypeMoveItem type, Vec2 from, Vec2 to, float waitSeconds) {
  Node* icon = SpawnItemMove(type, from);
  const Vec2 scattered =
      from + Vec2{Random::Looks().Range(-offsetX, offsetX), Random::Looks().Range(-offsetY, offsetY)};
  // Icons scatter together and leave in turn: the first arrives after 0.3 + 0 + 0.1 + 0.5 = 0.9
  // seconds, the twelfth, with a wait of 0.55, after 1.45.
  tween::NewSequence(icon)
      .Append(tween::Move(icon, scattered, kScatterSeconds).SetEase(Ease::OutBack))
      .AppendInterval(waitSeconds)
      .Append(tween::Move(icon, scattered + kDown * kDipDepth, kDipSeconds).SetEase(Ease::Linear))
      .Append(tween::Move(icon, to, kFlightSeconds).SetEase(Ease::Linear))
      .OnComplete([this, type, icon] { RemoveItemMove(type, icon); });
}

void FlyingItems::RemoveItemMove(TypeMoveItem type, Node* icon) {
  icon->SetActive(false);
  poolItemsMove[type].Store(icon);
  // Comes last, so a listener that launches again can already reuse this icon.
  PlayerDataManager::Instance()->actionMoveItem(type);
}

}  // namespace pyre
