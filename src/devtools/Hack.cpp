/*
 * Turns what a tester types or presses into changes of the saved player state. For a button with a
 * field, Value reads the text through tester::Read, and a helper then holds the number to its
 * range or picks the default before anything is written. Currency, fragments and unlocks are
 * written in place, while campaign, honor and star changes also reload the lobby. Tester access is
 * checked both where the hook opens the panel and in Show.
 */
#include "devtools/Hack.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "foundation/Hooks.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"
#include "lobby/campaign/CampaignRules.h"
#include "modes/BattleModeHooks.h"
#include "online/services/TesterAccess.h"

namespace pyre {
namespace {

constexpr std::string_view kTemplate = "Hack";
constexpr std::string_view kAnalyticsTag = "Hack";
constexpr int kDefaultHonor = 99;
constexpr int kDefaultStars = 5;
// A campaign won at the hardest difficulty gives each level its highest honor.
constexpr int kMostHonor = kLastCampaignLevel * (static_cast<int>(TypeModeLevel::Heroeic) + 1);

/// Written past the store's cache and upload queue, as a tester's own figure: nothing of the game reads it back.
const SavedKey<int> kHonor(Store::ProtectedLocal, "HONOR", 0);

/// The kinds of a unit, the "none" of pets and rune stones left out.
template <class Kind>
std::vector<int> KindsOf() {
  std::vector<int> kinds;
  // Negative values are dropped here, so the size of the result is also the number of real kinds,
  // which Unlock relies on.
  for (const Kind kind : ValuesOf<Kind>())
    if (ToInt(kind) >= 0) kinds.push_back(ToInt(kind));
  return kinds;
}

/// Unlocks the typed kind, or every kind for an empty or negative field.
template <class Kind>
void Unlock(const tester::Typed& typed, void (*setUnlocked)(int kind, bool isUnlocked)) {
  const std::vector<int> kinds = KindsOf<Kind>();
  // The number held by UnitToUnlock is used directly as the kind, which relies on the kinds being
  // numbered from 0 without gaps. With 8 kinds, a typed 20 unlocks kind 7.
  if (const auto kind = tester::UnitToUnlock(typed, static_cast<int>(kinds.size()))) return setUnlocked(*kind, true);
  for (const int kind : kinds) setUnlocked(kind, true);
}

/// Fragments never past what the store keeps as a count.
void AddFragments(int (*get)(), void (*add)(int)) { add(std::min(Hack::kFragments, kLargestCount - get())); }
void AddFragments(int kind, int (*get)(int), void (*add)(int, int)) {
  // The room left is worked out before adding, so the sum cannot pass the limit: with 40 left, 40
  // are added and not 99, and at the limit 0.
  add(kind, std::min(Hack::kFragments, kLargestCount - get(kind)));
}

void ReloadLobby() { LoadingScene::LoadLevelAsync(LoadingScene::kLobby); }

struct TesterPanel final : TesterPanelHooks {
  void OpenTesterPanel(Node* layer) override {
    // Checked before the template is made, so that other players do not even get a hidden panel.
    if (!IsTester()) return;
    GameManager::GetInstance(std::string(kTemplate), layer)->Get<Hack>()->Show(true, true);
  }
};

}  // namespace

namespace tester {

Typed Read(std::string_view text) {
  if (text.empty()) return {};
  std::int64_t number = 0;
  // from_chars takes no leading space or plus sign, so " 5" and "+5" are not numbers.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up: "12a" stops at the "a" and is refused. A number that is too
  // long still has all its digits consumed, so it passes here and is handled next.
  if (end != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range))
    return {.isNumber = false, .number = std::nullopt};
  // On a range error from_chars leaves `number` at 0, which would pass for a typed zero. A long
  // negative becomes -1 and so takes the default below; a long positive becomes the largest value,
  // which the helpers then cut down.
  if (error == std::errc::result_out_of_range)
    number = text.front() == '-' ? -1 : std::numeric_limits<std::int64_t>::max();
  if (number < 0) return {};
  return {.number = number};
}

int ReachedLevel(const Typed& typed) {
  if (!typed.number) return kLastCampaignLevel + 1;
  // The minimum is taken in 64 bits before the cast and the added one, so the largest value cannot
  // overflow. A typed 10 gives 11, and 0 gives 1, which means that no level is won yet.
  return static_cast<int>(std::min<std::int64_t>(*typed.number, kLastCampaignLevel)) + 1;
}

std::optional<int> UnitToUnlock(const Typed& typed, int kinds) {
  if (!typed.number) return std::nullopt;
  // Kinds count from 0, so the highest is `kinds - 1`; this needs at least one kind.
  return static_cast<int>(std::min<std::int64_t>(*typed.number, kinds - 1));
}

int Honor(const Typed& typed) {
  return typed.number ? static_cast<int>(std::min<std::int64_t>(*typed.number, kMostHonor)) : kDefaultHonor;
}

int Stars(const Typed& typed) {
  const int most = Tables().dataGameConfig.starDragonUpgradeMax;
  // The default is held to the table's highest as well: where that is 3, an empty field gives 3
  // and not 5.
  return typed.number ? static_cast<int>(std::min<std::int64_t>(*typed.number, most)) : std::min(kDefaultStars, most);
}

}  // namespace tester

void Hack::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("ipUnlockRS", ipUnlockRS);
  fields.Required("ipUnlockDaragon", ipUnlockDaragon);
  fields.Required("ipUnlockPet", ipUnlockPet);
  fields.Required("ipHackLevelEasy", ipHackLevelEasy);
  fields.Required("ipHackLevelNormal", ipHackLevelNormal);
  fields.Required("ipHackLevelHeroeic", ipHackLevelHeroeic);
  fields.Required("ipHackHonor", ipHackHonor);
  fields.Required("ipHackStar", ipHackStar);
  Offer("UnLockDragon", &Hack::UnLockDragon);
  Offer("UnLockPet", &Hack::UnLockPet);
  Offer("UnLockRS", &Hack::UnLockRS);
  Offer("Addcoin", &Hack::Addcoin);
  Offer("AddGem", &Hack::AddGem);
  Offer("AddFragmentAll", &Hack::AddFragmentAll);
  Offer("AddFragment", &Hack::AddFragment);
  Offer("AddEnergy", &Hack::AddEnergy);
  Offer("HackLevelEasy", &Hack::HackLevelEasy);
  Offer("HackLevelNormal", &Hack::HackLevelNormal);
  Offer("HackLevelHeroeic", &Hack::HackLevelHeroeic);
  Offer("HackHonor", &Hack::HackHonor);
  Offer("HackStar", &Hack::HackStar);
}

// Whoever put the panel up, it stays down for a player who is not a tester.
void Hack::Show(bool isShown, bool isHideMain) {
  if (isShown && !IsTester()) {
    Log::Warning("The tester's panel is for testers only");
    // Hiding, and not merely returning, also takes down a panel that is already up. Calls that
    // hide the panel skip the check.
    return UICanvas::Show(false, isHideMain);
  }
  UICanvas::Show(isShown, isHideMain);
}

std::optional<tester::Typed> Hack::Value(const InputField& field) {
  const tester::Typed typed = tester::Read(field.GetText());
  // An empty or negative field passes as well, with no number in it; the choice of default is left
  // to each button's helper.
  if (typed.isNumber) return typed;
  Log::Debug("The tester's panel: \"" + field.GetText() + "\" is not a whole number");
  return std::nullopt;
}

void Hack::UnLockDragon() {
  if (const auto typed = Value(*ipUnlockDaragon)) Unlock<TypeDragon>(*typed, &PlayerDataManager::SetUnlockDragon);
}

void Hack::UnLockPet() {
  if (const auto typed = Value(*ipUnlockPet)) Unlock<TypePet>(*typed, &PlayerDataManager::SetUnlockPet);
}

void Hack::UnLockRS() {
  if (const auto typed = Value(*ipUnlockRS)) Unlock<TypeSS>(*typed, &PlayerDataManager::SetUnlockRunestone);
}

void Hack::Addcoin() { RunningProfile().AddCoin(kCoins, kAnalyticsTag); }
void Hack::AddGem() { RunningProfile().AddGem(kGems, kAnalyticsTag); }
void Hack::AddEnergy() { RunningProfile().AddEnergy(kEnergy); }

void Hack::AddSoulStone() {
  // SetSoulStone is given the new total, so the sum is made here, and made to stop at its limit
  // instead of overflowing.
  PlayerDataManager::SetSoulStone(SaturatingAdd(PlayerDataManager::GetSoulStone(), kSoulStones));
}

void Hack::AddFragmentAll() {
  // Despite their names, the setters passed to AddFragments are given the amount to add and not a
  // new total.
  AddFragments(&PlayerDataManager::GetFragmentAllDragon, &PlayerDataManager::SetFragmentAllDragon);
  AddFragments(&PlayerDataManager::GetFragmentAllPet, &PlayerDataManager::SetFragmentAllPet);
  AddFragments(&PlayerDataManager::GetFragmentAllRS, &PlayerDataManager::SetFragmentAllRS);
}

void Hack::AddFragment() {
  for (const int kind : KindsOf<TypeDragon>())
    AddFragments(kind, &PlayerDataManager::GetFragmentDragon, &PlayerDataManager::SetFragmentDragon);
  for (const int kind : KindsOf<TypePet>())
    AddFragments(kind, &PlayerDataManager::GetFragmentPet, &PlayerDataManager::SetFragmentPet);
  for (const int kind : KindsOf<TypeSS>())
    AddFragments(kind, &PlayerDataManager::GetFragmentRS, &PlayerDataManager::SetFragmentRS);
}

void Hack::HackLevelEasy() { CampaignAt(*ipHackLevelEasy, TypeModeLevel::Easy); }
void Hack::HackLevelNormal() { CampaignAt(*ipHackLevelNormal, TypeModeLevel::Normal); }
void Hack::HackLevelHeroeic() { CampaignAt(*ipHackLevelHeroeic, TypeModeLevel::Heroeic); }

// Every win of the campaign goes, then the levels before the reached one are won at this difficulty and each easier.
void Hack::CampaignAt(const InputField& field, TypeModeLevel difficulty) {
  const auto typed = Value(field);
  // Leaving before the first write keeps the campaign as it was when the text is not a number.
  if (!typed) return;
  const int reached = tester::ReachedLevel(*typed);
  // Without this wipe, going back from level 50 to level 10 would leave the later levels won, and
  // so would wins at harder difficulties.
  for (int level = 1; level <= kLastCampaignLevel; ++level)
    for (const TypeModeLevel each : ValuesOf<TypeModeLevel>()) PlayerDataManager::SetSuccessLevel(level, each, false);
  PlayerDataManager::SetLevelReached(reached);
  // The reached level itself stays unwon. A typed 10 at Normal reaches 11 and wins levels 1 to 10
  // at Normal and at the difficulties numbered below it. Past the campaign's end `reached` is one
  // more than the last level, so the loop still stops at the last.
  for (int level = 1; level < reached; ++level)
    for (const TypeModeLevel each : ValuesOf<TypeModeLevel>())
      if (ToInt(each) <= ToInt(difficulty)) PlayerDataManager::SetSuccessLevel(level, each, true);
  RunningProfile().SetHonorCache();
  ReloadLobby();
}

void Hack::HackHonor() {
  const auto typed = Value(*ipHackHonor);
  if (!typed) return;
  kHonor.Set(tester::Honor(*typed));
  ReloadLobby();
}

void Hack::HackStar() {
  const auto typed = Value(*ipHackStar);
  if (!typed) return;
  const int stars = tester::Stars(*typed);
  for (const int kind : KindsOf<TypeDragon>()) {
    // Dragons the player does not own are unlocked too, so the stars apply to every kind.
    PlayerDataManager::SetUnlockDragon(kind, true);
    PlayerDataManager::SetStarDragon(kind, stars);
  }
  ReloadLobby();
}

PYRE_BEHAVIOUR(Hack);

void InstallTesterPanel() { InstallHooks<TesterPanelHooks>(std::make_unique<TesterPanel>()); }

}  // namespace pyre
