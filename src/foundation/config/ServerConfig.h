#pragma once

#include <string>
#include <vector>

namespace pyre {

class Json;

/// The PvP points for each place of a match.
struct PointConfig {
  std::vector<int> pLessTG3;
  std::vector<int> pGreTEG3;
};

/// One tier of the PvP rewards.
struct PVPConfigRewardItem {
  int pointRequest = 0;
  int nCoin = 0;
  int nDiamond = 0;
  int nGas = 0;
  int nGear = 0;
  int nNut = 0;
  int nMedal = 0;
};

/// The rules of PvP.
struct PVPConfig {
  int firstBonusPoint = 20;
  int deltaLevelShip = 2;
  /// PvP opens when the reached level is above this.
  int levelUnlock = 11;
  float probFake = 1;
  std::vector<PVPConfigRewardItem> rewardList;
  /// The bounds of the chance of a rematch.
  float replayMin = 0.2f;
  float replayMax = 0.4f;
  float replayMinU = 0.7f;
  float replayMaxU = 1;
  PointConfig p1vs1Gold{{5, -3}, {1, -1}};
  PointConfig p1vs1Diamond{{5, -3}, {1, -1}};
  PointConfig p1vs3Gold{{6, 3, -5, -5}, {2, 1, -2, -2}};
  PointConfig p1vs3Diamond{{6, 3, 0, 0}, {2, 1, 0, 0}};
  float timePlayPvp = 150;
};

/// One number for each zone of the map.
struct EndGameConfig {
  std::vector<int> config;
};

/// General tuning, and the stars that open each zone.
struct GenaralConfig {
  /// Reads the remote star table; one that does not parse leaves the table as it was.
  void ReloadConfig();
  /// The stars of a zone: from the remote table, else from `listStar`.
  int GetStar(int index);

  float hp0 = 0.5f;
  float hp1 = 1;
  float hp2 = 0;
  float hp3 = 1.5f;
  float hp4 = 2;
  float hp5 = 1;
  std::vector<int> listStar{7, 14, 21, 44, 65, 93, 128, 170, 212, 254, 296};
  float ratio1 = 1;
  float ratio2 = 1;
  float ratio3 = 1;
  float ratio4 = 1;
  float ratio5 = 1;
  std::vector<int> spawn{20, 40, 60, 80, 100};
  int d1 = 20;
  int lvlBossMode = 7;
  int lvlEndlessMode = 14;
  int xDayRest = 1;
  int yDayRest = 1;
  int bonusDay = 1;
  int idResetOneOffer = 0;
  int numberIdX2Offer = 1;
  float ratioDiamondShopIAP = 1;
  int xDay = 1;
  int t1 = 900;
  std::vector<float> hpNormal{0.5f};
  /// From remote configuration, with the text it was read from.
  EndGameConfig starUnlockZoneConfig;
  std::string config;
};

/// The video offer at the end of a battle.
struct VideoRewardEndGameConfig {
  int lvlUnlock = 1000;
  float tAppear = 600;
  float tLife = 15;
  float pDia = 100;
  int maxDiaReward = 5;
  float pGear = 34;
  float pNut = 34;
  float pGas = 32;
  int coRePlay = 2;
  float percentEnemyDownToShowPopup = 0;
};

/// The prices and odds of the lucky wheel.
struct LuckyWheelConfig {
  int nMaxSCoin = 150;
  int nMaxSDiamod = 100;
  int costSCoin = 2000;
  int cost1TDi = 10;
  int nTurnSCoin = 1;
  int costSDiamod = 90;
  int nTurnSDiamod = 10;
  int nTurnSVideo = 1;
  int sEachSVideo = 300;
  int sEachSFree = 21600;
  float percentHankT2 = 1;
  float percentNut = 15;
  float percentGear = 13;
  float percentCoin = 10;
  float percentSMedal = 1;
  float percentShield = 15;
  float percentSCoin = 1;
  float percentBomb = 15;
  float percentSDiamod = 1;
  float percentMedal = 10;
  float percentGas = 15;
  float percentDiamod = 3;
};

/// The amounts and prices of the quick-purchase popup.
struct PopupBuyResourceConfig {
  int xCoin = 5000;
  int xGear = 50;
  int xGas = 50;
  int xNut = 50;
  float pCoin = 10;
  float pGear = 10;
  float pNut = 10;
  float pGas = 10;
};

struct EventGameConfigServer {};

/// The server-side settings that are built into the game. Only `pvpConfig` and `gcloudLink` steer it; the rest is
/// carried for the stored form.
struct ServerConfig {
  static ServerConfig defaultConfig();
  /// The PvP rules in force.
  static const PVPConfig& PvpConfig();

  /// Members that the JSON lacks are zero or empty.
  static ServerConfig FromJson(const Json& json);
  Json ToJson() const;

  int version = 0;
  bool isEnableAds = true;
  std::string gcloudLink;
  PVPConfig pvpConfig;
  PopupBuyResourceConfig brpConfig;
  VideoRewardEndGameConfig egvrConfig;
  GenaralConfig genaralConfig;
  LuckyWheelConfig luckyWheelConfig;
  EventGameConfigServer eventConfigServer;
};

/// Holds the configuration in force: the built-in one, stored on the device at first use and read from there
/// afterwards.
class ServerConfigManager {
 public:
  static constexpr int version = 54;

  static ServerConfigManager& Instance();
  ServerConfigManager();

  ServerConfig& Config() { return localConfig; }

 private:
  ServerConfig localConfig;
};

}  // namespace pyre
