/*
 * Links an enemy's script to its art in both directions. Going out, a state is turned into a clip
 * name and played on the skeleton's track 0, with the last name kept so that a repeated request
 * does not restart the clip. Coming back, clip events pass through a handler that swaps them for
 * the template's part number and calls whichever listener the script has set. Binding must come
 * first, since it fills both the clip names and the event table.
 */
#include "combat/enemy/EnemyAnimation.h"

#include <cctype>

#include "combat/enemy/EnemyController.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"

namespace pyre {
namespace {

std::string DefaultClipName(EAnimState state) {
  std::string name = NameOf(state).substr(std::string_view("ANI_").size());
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return name;
}

}  // namespace

PYRE_BEHAVIOUR(EnemyAnimationManager);
PYRE_BEHAVIOUR(EnemyAnimationEventHandler);

void EnemyAnimationManager::Bind(Fields& fields) {
  skeletonAnimation = GetNode()->GetInChildren<Skeleton>(true);
  fields.Optional("skeletonAnimation", skeletonAnimation);
  fields.Expect(skeletonAnimation, "skeletonAnimation is null");
  fields.Optional("EVENT_ATTACK", EVENT_ATTACK);
  // Each state gets an entry here, named by the template or by default, so the `at` in
  // `ChangeAnimation` finds a clip name for any of them.
  for (const EAnimState state : ValuesOf<EAnimState>())
    clipNames[state] = fields.Get(NameOf(state), DefaultClipName(state));
}

void EnemyAnimationManager::ChangeAnimation(EAnimState state, bool loop, float timeScale, Action onComplete,
                                            bool isOverride) {
  SetAnimation(clipNames.at(state), loop, timeScale, std::move(onComplete), isOverride);
}

void EnemyAnimationManager::SetAnimation(const std::string& name, bool loop, float timeScale, Action onComplete,
                                         bool isOverride, EventCallback onEvent) {
  if (!skeletonAnimation->HasAnimation(name))
    return Log::Warning(fmt::format("The animation \"{0}\" doesn't existed.", name));
  // The test is by name alone. A repeated request is dropped whole, with its new time scale and
  // callbacks, so its `onComplete` never runs. The name also stays after a clip that does not loop
  // has ended: playing that one again needs `isOverride`, or a disable in between, which clears
  // the name.
  if (!isOverride && name == currentAnim) return;

  auto& entry = skeletonAnimation->SetAnimation(0, name, loop);
  skeletonAnimation->timeScale = timeScale;
  currentAnim = name;
  currentTimeScale = timeScale;
  if (loop) return;
  if (onComplete) entry.completed.Add(ThisLife(), [onComplete](TrackEntry&) { onComplete(); });
  if (onEvent) entry.eventRaised.Add(ThisLife(), [onEvent](TrackEntry&, const std::string& event) { onEvent(event); });
}

void EnemyAnimationEventHandler::Bind(Fields& fields) {
  OfferEvents("", fields.Get("number", 0));
  for (const auto& [part, number] : fields.Get<std::map<std::string, int>>("parts")) OfferEvents(part + "_", number);
  OfferTable(fields.Get<std::map<std::string, int>>("attacks"), &EnemyAnimationEventHandler::attack);
  OfferTable(fields.Get<std::map<std::string, int>>("ends"), &EnemyAnimationEventHandler::end);
  if (namedEvents.empty()) return;
  if (Skeleton* skeleton = GetNode()->GetInChildren<Skeleton>(true))
    skeleton->eventRaised.Add(Life(this), [this](TrackEntry&, const std::string& name) { OnSkeletonEvent(name); });
}

// Each name is entered twice, once as an offered event and once in the map for the skeleton.
// `emplace` keeps the first entry, so a name listed under both `attacks` and `ends` acts as an
// attack when the skeleton raises it.
void EnemyAnimationEventHandler::OfferTable(const std::map<std::string, int>& names,
                                            void (EnemyAnimationEventHandler::*relay)(int)) {
  for (const auto& [name, number] : names) {
    auto event = [this, relay, number] { (this->*relay)(number); };
    Offer(name, [event](int) { event(); });
    namedEvents.emplace(name, std::move(event));
  }
}

void EnemyAnimationEventHandler::OnSkeletonEvent(const std::string& name) {
  // Skeletons may raise events that no table names; those are passed over.
  if (const auto event = namedEvents.find(name); event != namedEvents.end()) event->second();
}

void EnemyAnimationEventHandler::OfferEvents(const std::string& prefix, int number) {
  // The event's own int is ignored, and the number from the template is passed instead.
  Offer(prefix + "attack", [this, number](int) { attack(number); });
  Offer(prefix + "end", [this, number](int) { end(number); });
}

void EnemyAnimationEventHandler::Init(EnemyController* controller) { enemyController = controller; }

// Copies are called, since a listener may replace or clear itself.
void EnemyAnimationEventHandler::attack(int number) {
  if (const auto listener = OnAttackEvent) listener(number);
}

void EnemyAnimationEventHandler::end(int number) {
  if (const auto listener = OnAttackEndEvent) listener(number);
}

}  // namespace pyre
