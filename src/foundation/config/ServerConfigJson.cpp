/*
 * Converts the server configuration to JSON and back from a single description of each record. An
 * EachMember overload names the members of one record, and the templates Write and Read walk them
 * recursively through nested records and lists. Because both directions share the same names, what
 * one writes the other finds again. The names are the keys of the text stored on the device, so
 * renaming one makes Read miss the value in text stored earlier.
 */
#include "engine/data/Json.h"
#include "foundation/config/ServerConfig.h"

namespace pyre {
namespace {

// Takes a mutable reference because Read assigns through it. The default p1vs1Gold is written as
// an object with pLessTG3 holding 5, -3 and pGreTEG3 holding 1, -1.
void EachMember(PointConfig& record, auto visit) {
  visit("pLessTG3", record.pLessTG3);
  visit("pGreTEG3", record.pGreTEG3);
}

void EachMember(PVPConfigRewardItem& record, auto visit) {
  visit("pointRequest", record.pointRequest);
  visit("nCoin", record.nCoin);
  visit("nDiamond", record.nDiamond);
  visit("nGas", record.nGas);
  visit("nGear", record.nGear);
  visit("nNut", record.nNut);
  visit("nMedal", record.nMedal);
}

void EachMember(PVPConfig& record, auto visit) {
  visit("firstBonusPoint", record.firstBonusPoint);
  visit("deltaLevelShip", record.deltaLevelShip);
  visit("levelUnlock", record.levelUnlock);
  visit("probFake", record.probFake);
  // Each tier in this list is handled as a record of its own, through the overload above.
  visit("rewardList", record.rewardList);
  visit("replayMin", record.replayMin);
  visit("replayMax", record.replayMax);
  visit("replayMinU", record.replayMinU);
  visit("replayMaxU", record.replayMaxU);
  visit("p1vs1Gold", record.p1vs1Gold);
  visit("p1vs1Diamond", record.p1vs1Diamond);
  visit("p1vs3Gold", record.p1vs3Gold);
  visit("p1vs3Diamond", record.p1vs3Diamond);
  visit("timePlayPvp", record.timePlayPvp);
}

void EachMember(EndGameConfig& record, auto visit) { visit("config", record.config); }

void EachMember(GenaralConfig& record, auto visit) {
  visit("hp0", record.hp0);
  visit("hp1", record.hp1);
  visit("hp2", record.hp2);
  visit("hp3", record.hp3);
  visit("hp4", record.hp4);
  visit("hp5", record.hp5);
  visit("listStar", record.listStar);
  visit("ratio1", record.ratio1);
  visit("ratio2", record.ratio2);
  visit("ratio3", record.ratio3);
  visit("ratio4", record.ratio4);
  visit("ratio5", record.ratio5);
  visit("spawn", record.spawn);
  visit("d1", record.d1);
  visit("lvlBossMode", record.lvlBossMode);
  visit("lvlEndlessMode", record.lvlEndlessMode);
  visit("xDayRest", record.xDayRest);
  visit("yDayRest", record.yDayRest);
  visit("bonusDay", record.bonusDay);
  visit("idResetOneOffer", record.idResetOneOffer);
  visit("numberIdX2Offer", record.numberIdX2Offer);
  visit("ratioDiamondShopIAP", record.ratioDiamondShopIAP);
  visit("xDay", record.xDay);
  visit("t1", record.t1);
  visit("hpNormal", record.hpNormal);
  // A nested record, so its numbers sit under a config key inside this object, apart from the
  // config text that follows.
  visit("starUnlockZoneConfig", record.starUnlockZoneConfig);
  visit("config", record.config);
}

void EachMember(VideoRewardEndGameConfig& record, auto visit) {
  visit("lvlUnlock", record.lvlUnlock);
  visit("tAppear", record.tAppear);
  visit("tLife", record.tLife);
  visit("pDia", record.pDia);
  visit("maxDiaReward", record.maxDiaReward);
  visit("pGear", record.pGear);
  visit("pNut", record.pNut);
  visit("pGas", record.pGas);
  visit("coRePlay", record.coRePlay);
  visit("percentEnemyDownToShowPopup", record.percentEnemyDownToShowPopup);
}

// The C++ type of a member decides how it is read: costSCoin goes through AsInt and percentNut
// through AsFloat.
void EachMember(LuckyWheelConfig& record, auto visit) {
  visit("nMaxSCoin", record.nMaxSCoin);
  visit("nMaxSDiamod", record.nMaxSDiamod);
  visit("costSCoin", record.costSCoin);
  visit("cost1TDi", record.cost1TDi);
  visit("nTurnSCoin", record.nTurnSCoin);
  visit("costSDiamod", record.costSDiamod);
  visit("nTurnSDiamod", record.nTurnSDiamod);
  visit("nTurnSVideo", record.nTurnSVideo);
  visit("sEachSVideo", record.sEachSVideo);
  visit("sEachSFree", record.sEachSFree);
  visit("percentHankT2", record.percentHankT2);
  visit("percentNut", record.percentNut);
  visit("percentGear", record.percentGear);
  visit("percentCoin", record.percentCoin);
  visit("percentSMedal", record.percentSMedal);
  visit("percentShield", record.percentShield);
  visit("percentSCoin", record.percentSCoin);
  visit("percentBomb", record.percentBomb);
  visit("percentSDiamod", record.percentSDiamod);
  visit("percentMedal", record.percentMedal);
  visit("percentGas", record.percentGas);
  visit("percentDiamod", record.percentDiamod);
}

void EachMember(PopupBuyResourceConfig& record, auto visit) {
  visit("xCoin", record.xCoin);
  visit("xGear", record.xGear);
  visit("xGas", record.xGas);
  visit("xNut", record.xNut);
  visit("pCoin", record.pCoin);
  visit("pGear", record.pGear);
  visit("pNut", record.pNut);
  visit("pGas", record.pGas);
}

// The empty record still needs an overload, since the templates call one for every record; it is
// written as an empty object.
void EachMember(EventGameConfigServer&, auto) {}

// The root of the walk. A member missing from this list would not be stored, and after FromJson it
// would hold its built-in default.
void EachMember(ServerConfig& record, auto visit) {
  visit("version", record.version);
  visit("isEnableAds", record.isEnableAds);
  visit("gcloudLink", record.gcloudLink);
  visit("pvpConfig", record.pvpConfig);
  visit("brpConfig", record.brpConfig);
  visit("egvrConfig", record.egvrConfig);
  visit("genaralConfig", record.genaralConfig);
  visit("luckyWheelConfig", record.luckyWheelConfig);
  visit("eventConfigServer", record.eventConfigServer);
}

// A vector is not an aggregate, so without this trait Write would take it for a plain value.
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

// Takes a copy, because EachMember wants a mutable record while ToJson is const. The branches are
// chosen at compile time; strings and numbers are not aggregates and reach the last one, where
// they convert to Json.
template <class T>
Json Write(T value) {
  if constexpr (kIsList<T>) {
    Json list = Json::Array();
    for (const auto& item : value) list.Add(Write(item));
    return list;
  } else if constexpr (std::is_aggregate_v<T>) {
    Json object = Json::Object();
    EachMember(value, [&object](const char* name, const auto& member) { object.Set(name, Write(member)); });
    return object;
  } else {
    return value;
  }
}

// For these four types the plain overloads win over the template below. A member of another scalar
// type would fall through to it and fail to compile for want of an EachMember.
void Read(const Json& json, bool& value) { value = json.AsBool(); }
void Read(const Json& json, int& value) { value = json.AsInt(); }
void Read(const Json& json, float& value) { value = json.AsFloat(); }
void Read(const Json& json, std::string& value) { value = json.AsString(); }

template <class T>
void Read(const Json& json, T& value) {
  if constexpr (kIsList<T>) {
    // The record starts with its built-in values, so without this the stored spawn numbers would
    // be added after 20, 40, 60, 80 and 100.
    value.clear();
    // The new element is created first and then filled in place through the reference that
    // emplace_back returns.
    for (const Json& item : json.Items()) Read(item, value.emplace_back());
  } else {
    // Assigns every listed member, even when the key is absent: without timePlayPvp in the JSON
    // the value becomes 0, not the built-in 150.
    EachMember(value, [&json](const char* name, auto& member) { Read(json[name], member); });
  }
}

}  // namespace

ServerConfig ServerConfig::FromJson(const Json& json) {
  ServerConfig config;
  Read(json, config);
  return config;
}

Json ServerConfig::ToJson() const { return Write(*this); }

}  // namespace pyre
