/*
 * Reads an event's JSON into Data and decides what each milestone really gives. A dated event with
 * a new code is also saved as text.
 */
#include "progression/event/EventLoopData.h"

#include "engine/data/Json.h"
#include "foundation/rules/Unit.h"
#include "foundation/save/PlayerDataManager.h"

namespace pyre {
namespace {

EventData::Status ReadStatus(std::string_view name) {
  if (name == "ok") return EventData::Status::FixedDates;
  if (name == "default") return EventData::Status::Repeating;
  // Any word not listed here becomes Unknown and is not rejected.
  return name == "error" ? EventData::Status::Error : EventData::Status::Unknown;
}

std::vector<Rewards> ReadMilestones(const Json& theme) {
  std::vector<Rewards> milestones;
  for (const Json& entry : theme["Rewards"].Items()) {
    milestones.push_back({.itemID = static_cast<TypeGift>(entry["itemID"].AsInt()),
                          .amount = entry["amount"].AsInt(),
                          .rate = entry["rate"].AsInt(),
                          .option = {entry["option"]["value"].AsInt()}});
  }
  return milestones;
}

}  // namespace

std::optional<UnitId> Rewards::Prize() const {
  const std::optional<UnitId> unit = WholeUnitOf(itemID);
  // Only a whole unit that is unlocked by events counts as a prize; other units and plain items
  // give nullopt.
  return unit && Unit(*unit).Row().typeUnlock == TypeUnlock::EVENT ? unit : std::nullopt;
}

DataElementGift Rewards::Gift() const {
  const std::optional<UnitId> prize = Prize();
  // A prize already owned turns into its fragments, counted by the option and not by the amount:
  // with amount 1 and option 50, the player gets 50 fragments.
  if (prize && Unit(*prize).IsOwned()) return {FragmentOf(*prize), option.value};
  return {itemID, amount};
}

void EventLoopData::ParseData(const std::string& text) {
  const Json document = Json::Parse(text);
  const Json& body = document["data"];
  // Starts from an empty event, so parsing twice does not pile up milestones.
  EventData& event = Data.emplace();
  event.status = ReadStatus(document["status"].AsString());
  event.StartTime = body["StartTime"].AsInt64();
  event.EndTime = body["EndTime"].AsInt64();
  event.Duration = body["Duration"].AsInt();
  event.WaitingTime = body["WaitingTime"].AsInt();
  event.EventCode = body["EventCode"].AsString();
  for (const Json& theme : body["ListRewards"].Items()) event.ListRewards.push_back(ReadMilestones(theme));

  // A repeating event is never saved here, and a dated one with the saved code leaves the stored
  // text untouched. What is stored is the raw text, in the form that ParseData takes.
  if (event.status == EventData::Status::FixedDates && PlayerDataManager::GetEventCode() != event.EventCode) {
    PlayerDataManager::SetEventCode(event.EventCode);
    PlayerDataManager::SetDataEvent(text);
  }
}

}  // namespace pyre
