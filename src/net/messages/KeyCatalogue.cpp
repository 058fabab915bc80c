/*
 * Holds the table of saved keys and answers two questions from it: which family a given key
 * belongs to, and which keys a family stands for. Parse turns a family's suffix pattern into
 * parts. Classify runs those parts against a key through Spells and Matches, while Members runs
 * them forward through Expand to list the spellings. Both directions share Parse, so a key that
 * Members lists is one that its family's pattern accepts.
 */
#include "net/messages/KeyCatalogue.h"

#include <algorithm>
#include <charconv>

namespace net::KeyCatalogue {
namespace {

// Short names for the store and type columns of the table below.
constexpr auto P = KeyStore::Protected;
constexpr auto C = KeyStore::Cloud;
constexpr auto I = KeyType::Int;
constexpr auto F = KeyType::Float;
constexpr auto S = KeyType::String;
constexpr auto B = KeyType::Bool;

// Both ends of a range count, so this one spells 13 members, 0 to 12.
constexpr std::string_view kDragons = "{0..12}";
constexpr std::string_view kPets = "{0..10}";
constexpr std::string_view kRuneStones = "{0..9}";
constexpr std::string_view kLevels = "{1..160}";
constexpr std::string_view kDifficulties = "{Easy,Normal,Heroeic}";
// Names are compared letter for letter, and their order here is the order in which Members lists
// them. Some names begin others, such as Play_Dragon and Play_Dragon_01; Matches reports each that
// fits.
constexpr std::string_view kQuests =
    "{Play_Dragon_01,Play_Dragon_02,Play_Dragon_03,Play_Dragon_04,Play_Dragon_05,Play_Dragon_06,Play_Pet_01,"
    "Play_Pet_02,Play_Pet_03,Play_Pet_04,Play_Pet_05,Play_Pet_06,Play_RS_01,Play_RS_02,Play_RS_03,Play_RS_04,"
    "Play_RS_05,Play_RS_06,See_Ads_1,See_Ads_2,See_Ads_3,Spend_Gem_1,Spend_Gem_2,Spend_Gem_3,Spend_Coin_1,"
    "Spend_Coin_2,Spend_Coin_3,Upgrade_Dragon_1,Upgrade_Dragon_2,Upgrade_Dragon_3,Upgrade_Dragon_4,Upgrade_Dragon_5,"
    "Upgrade_Dragon_6,Upgrade_Pet_1,Upgrade_Pet_2,Upgrade_Pet_3,Upgrade_Pet_4,Upgrade_Pet_5,Upgrade_Pet_6,"
    "Upgrade_RS_1,Upgrade_RS_2,Upgrade_RS_3,Upgrade_RS_4,Upgrade_RS_5,Upgrade_RS_6,Play_Easy_Mode,Play_Normal_Mode,"
    "Play_Hard_Mode,Play_Dragon,Play_Pet,Play_RS,Upgrade_Dragon,Upgrade_Pet,Upgrade_RS}";
constexpr std::string_view kBigSalePacks = "{BIG_SALE_GEM_1,BIG_SALE_GEM_2,BIG_SALE_GEM_3,BIG_SALE_HALLOWEEN}";

// Each row is store, type, key and suffix pattern; an empty pattern means the key alone. A key may
// have several rows when its suffixes take different forms, as DRAGON_CHOSEN does. Row order is
// the order of the keys that AllKey and ProtectedKey return. The views point at literals, which
// last as long as the program.
const std::vector<KeyFamily> kFamilies{
    // The account: currencies, VIP, calendars, passes.
    {P, I, "COIN", ""},
    {P, I, "GEM", ""},
    {P, I, "ENERGY", ""},
    {P, S, "TIME_ENERGY", ""},
    {P, I, "SOUL_STONE", ""},
    {P, I, "VIP_POINT", ""},
    {P, B, "GIFT_VIP", "{0..20}"},
    {P, I, "DailyGiftCount", ""},
    {P, S, "TimeLoginDaily", ""},
    {P, I, "7DayCount", ""},
    {P, S, "TimeLoginDaily7DayReward", ""},
    {P, B, "PREMIUM_7D", ""},
    {P, I, "CountPremium7D", ""},
    {P, S, "TimePurchasePremium7D", ""},
    {P, S, "TimeClaimReeardPremium7D", ""},
    {P, B, "PREMIUM_30D", ""},
    {P, I, "CountPremium30D", ""},
    {P, S, "TimePurchasePremium30D", ""},
    {P, S, "TimeClaimReeardPremium30D", ""},
    {C, B, "NotiLoginFB", ""},
    {C, B, "ChangeNameInPvpMode", ""},
    {C, I, "TUTORIALS", "{0..16}"},
    {C, B, "SetDataChangeStarDragon", ""},
    {C, I, "DATA_EVENT_COUNT", ""},
    // The campaign and the boss mode.
    {P, I, "REACHED_LEVEL", ""},
    {P, B, "MODE_EASY", kLevels},
    {P, B, "MODE_NORMAL", kLevels},
    {P, B, "MODE_HEROEIC", kLevels},
    {P, B, "CLAIMED_REWARD_ZONE", "{Easy,Normal,Heroeic}{0..16}"},
    {P, I, "REACHED_LEVEL_BOSS", ""},
    {P, B, "MODE_EASYBOSS", kLevels},
    {P, B, "MODE_NORMALBOSS", kLevels},
    {P, B, "MODE_HEROEICBOSS", kLevels},
    {P, S, "CheckNewDayModeBoss", ""},
    {C, B, "IsNotiUnlockBossMode", ""},
    {C, B, "IsNotiPlayBossModeNow", ""},
    {C, B, "NotiUnlockLvl", ""},
    {C, B, "IsNotiPlayEndlessNow", ""},
    {C, I, "ShowRateLvl5", ""},
    {C, I, "ShowRateLvl7", ""},
    // The collection and the team.
    {P, B, "UNLOCK_DRAGON", kDragons},
    {P, I, "STAR_DRAGON", kDragons},
    {P, I, "LEVEL_DRAGON", kDragons},
    {P, I, "FRAGMENT_DRAGON", kDragons},
    {P, I, "FRAGMENT_ALL_DRAGON", ""},
    {P, I, "COUNT_VIDEO_DRAGON", kDragons},
    {P, I, "LEVEL_DRAGON_SOUL", "{VY_POWER,VY_ATTACK,VY_HEALTH,VY_SKILL}{0..12}"},
    {P, B, "UNLOCK_PET", kPets},
    {P, I, "STAR_PET", kPets},
    {P, I, "LEVEL_PET", kPets},
    {P, I, "FRAGMENT_PET", kPets},
    {P, I, "FRAGMENT_ALL_PET", ""},
    {P, I, "COUNT_VIDEO_PET", kPets},
    {P, B, "UNLOCK_RUNESTONE", kRuneStones},
    {P, I, "STAR_RUNESTONE", kRuneStones},
    {P, I, "LEVEL_RUNESTONE", kRuneStones},
    {P, I, "FRAGMENT_RS", kRuneStones},
    {P, I, "FRAGMENT_ALL_RS", ""},
    {P, I, "COUNT_VIDEO_RS", kRuneStones},
    {P, I, "ADVANCED_TECH", "{0..3}"},
    {P, B, "UNLOCK_DRAGON_NEST", "{0..3}"},
    {P, I, "DRAGON_CHOSEN", "{0..3}"},
    {P, I, "DRAGON_CHOSEN", "{0..2}WS{0..2}"},
    {P, I, "PET_CHOSEN", "{0..3}"},
    {P, I, "PET_CHOSEN", "{0..2}WS{0..2}"},
    {P, I, "RUNESTONE_CHOSEN", "{0..3}"},
    {P, I, "RUNESTONE_CHOSEN", "{0..2}WS{0..2}"},
    {C, I, "NumberTryShip", kDragons},
    {C, S, "TimeTryShip", kDragons},
    // Quests, the feather event, gifts.
    {P, I, "PROCESS_QUEST", kQuests},
    {P, S, "QUEST", ""},
    {P, S, "CURRENT_QUEST", ""},
    {P, S, "TimeResetQuest", ""},
    {P, S, "TimeReplaceQuest", ""},
    {P, B, "REPLACE_QUEST", ""},
    {P, I, "Exp_Chest_Quest", ""},
    {P, I, "CURRENT_CHEST", ""},
    {C, I, "NUMBER_EVENT_LOOP", ""},
    {P, B, "DATA_RECEIVE_REWARD_EVENT_LOOP", "{0..29}"},
    {P, I, "NumberFeather", ""},
    {P, I, "NumberVideoFeather", ""},
    {P, S, "TimeLoginEventLoop", ""},
    {P, S, "TimeLoginEvent", ""},
    {P, B, "FirstReward_GiftBoxVideo", ""},
    {P, S, "TimeOffline", ""},
    {P, I, "TimeOffLineBonus", ""},
    // Shops, deals and videos.
    {C, S, "List_Id_Sale", ""},
    {C, I, "Index_Sale", ""},
    {C, I, "Purchased_Pack_SaleOff", ""},
    {C, S, "timeResetVideoCoin", ""},
    {C, S, "timeResetVideoEnergy", ""},
    {C, I, "Video_Shop_Fragment", ""},
    {C, S, "timeResetVideoFragment", ""},
    {C, I, "Video_Shop_money", ""},
    {C, S, "timeResetVideoMoney", ""},
    {C, I, "Video_Shop_Chest", ""},
    {C, S, "timeResetVideoChest", ""},
    {P, S, "TIME_RESET_SHOPIAP", ""},
    {C, S, "TimeShowBigSaleGem", ""},
    {C, S, "TimeShowBigSaleSpecialEvent", ""},
    {P, B, "BuyBigSaleGem", kBigSalePacks},
    {P, B, "IsBuyPack", "{-2..9}"},
    {C, I, "TypePackRandom", "{-2..45}"},
    {C, I, "IdSlotPackSpecialDeal", ""},
    {C, I, "IdPackSpecialDeal", ""},
    {C, S, "TIME_LOGIN_SHOP_PACK", ""},
    {C, I, "IdDragonSale", ""},
    {C, S, "IdsDragonSold", ""},
    {C, I, "FragmentDragonSale", ""},
    {C, I, "FragmentPetSale", ""},
    {C, I, "FragmentRSSale", ""},
    {C, S, "DataElementDailySpecailDeal", "{0..9}"},
    {P, B, "ResetShopDailySpecialDeal", ""},
    {P, S, "TIME_LOGIN_SHOP_DAILY_SPECIAL_DEAL", ""},
    {P, B, "ShowVideoResetShopDailySpecialDeal", ""},
    {P, S, "TIME_WATCH_VIDEO_SHOP_DAILY", ""},
    {P, I, "COUNT_VIDEO_CHEST", ""},
    {P, I, "ID_VIDEO_CHEST", ""},
    {P, I, "NumberVideoVy", ""},
    {P, S, "TimeResetShopVy", ""},
    {C, I, "RS_CHEST_COUNT", ""},
    {C, I, "PET_CHEST_COUNT", ""},
    {C, I, "DRAGON_CHEST_COUNT", ""},
    {C, I, "KING_CHEST_COUNT", ""},
    // The world score and PvP.
    {P, B, "CLAIMED_SPECIAL_CHEST_WS", "{0..9}"},
    {P, B, "CLAIMED_FREE_CHEST_WS", "{0..9}"},
    {P, S, "TIME_DAILY_RESET_WS", ""},
    {P, I, "SCORE_WS", ""},
    {P, I, "COUNT_PLAY_WS", ""},
    {P, I, "LAST_VERSION_WS", ""},
    {P, I, "LAST_VERSION_CLAIM_WS", ""},
    {P, I, "PvpPoint", ""},
    {P, I, "CurrentRankEloPvp", ""},
    {P, B, "ClaimRewardEloRank", "{0..29}"},
    {P, I, "LAST_VERSION_PVP", ""},
    {P, I, "LAST_VERSION_CLAIM_PVP", ""},
};

/// One part of a family's suffixes: a range, a choice of names, or text as it stands.
struct Part {
  // Decides which of the other members count: `from` and `to` when true, `choices` when false.
  bool isRange = false;
  int from = 0;
  int to = 0;
  // Views into the pattern that was parsed, whose text must outlive the part.
  std::vector<std::string_view> choices;
};

// Cuts a pattern into parts from left to right: "{0..2}WS{0..2}" becomes a range, the text "WS"
// and another range. An empty pattern gives no parts. Each "{" in the pattern must have its "}".
std::vector<Part> Parse(std::string_view suffixes) {
  std::vector<Part> parts;
  while (!suffixes.empty()) {
    Part part;
    if (suffixes.front() != '{') {
      const auto open = suffixes.find('{');
      // Plain text becomes a choice with a single name, so matching and expanding need no third
      // case.
      part.choices = {suffixes.substr(0, open)};
      suffixes = open == std::string_view::npos ? std::string_view() : suffixes.substr(open);
    } else {
      const auto close = suffixes.find('}');
      const std::string_view inside = suffixes.substr(1, close - 1);
      suffixes = suffixes.substr(close + 1);
      if (const auto dots = inside.find(".."); dots != std::string_view::npos) {
        part.isRange = true;
        // A leading minus sign is read as part of the number, so "{-2..9}" runs from -2 to 9.
        std::from_chars(inside.data(), inside.data() + dots, part.from);
        std::from_chars(inside.data() + dots + 2, inside.data() + inside.size(), part.to);
      } else {
        // Splits at the commas; the last name has none after it and ends the loop.
        for (std::string_view rest = inside; !rest.empty();) {
          const auto comma = rest.find(',');
          part.choices.push_back(rest.substr(0, comma));
          rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
      }
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

/// The lengths of `text`'s beginnings that one part spells.
std::vector<std::size_t> Matches(const Part& part, std::string_view text) {
  std::vector<std::size_t> lengths;
  if (!part.isRange) {
    for (const std::string_view choice : part.choices) {
      // Several choices can fit the same text: "Play_Dragon_01" begins with both Play_Dragon_01
      // and Play_Dragon. All the lengths are returned, because only the rest of the key shows
      // which is right.
      if (text.starts_with(choice)) lengths.push_back(choice.size());
    }
    return lengths;
  }
  // Tries each length, since "12" may be the number 12 or a 1 followed by something else. Four
  // characters are enough for the ranges in the table, whose longest numbers have three, as in
  // "160"; a range with longer numbers needs a higher limit.
  for (std::size_t length = 1; length <= text.size() && length <= 4; ++length) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + length, number);
    // Accepts a number only as std::to_string would write it, so each member has one spelling.
    // "07" reads as 7 but is refused, and so is "1W", where the number ends before the text does.
    const bool isCanonical =
        error == std::errc() && end == text.data() + length && std::to_string(number) == text.substr(0, length);
    if (isCanonical && number >= part.from && number <= part.to) lengths.push_back(length);
  }
  return lengths;
}

// Searches with backtracking: each length that the current part can take is tried, and the
// remaining parts must spell what follows. For "12" against "{0..12}", length 1 leaves "2" over
// and fails, then length 2 succeeds.
bool Spells(const std::vector<Part>& parts, std::size_t index, std::string_view rest) {
  // With the parts used up, nothing of the key may be left, so "COIN5" is no member of COIN.
  if (index == parts.size()) return rest.empty();
  for (const std::size_t length : Matches(parts[index], rest)) {
    if (Spells(parts, index + 1, rest.substr(length))) return true;
  }
  return false;
}

// Lists the spellings depth first, with the last part changing fastest: "{0..2}WS{0..2}" gives
// 0WS0, 0WS1, 0WS2, 1WS0 and so on to 2WS2, nine in all. With no parts it adds the prefix alone.
void Expand(const std::vector<Part>& parts, std::size_t index, std::string& prefix, std::vector<std::string>& into) {
  if (index == parts.size()) {
    into.push_back(prefix);
    return;
  }
  // All levels of the recursion share one prefix, so each piece is cut off again before the next
  // is appended; otherwise the second member would begin with the first.
  const std::size_t kept = prefix.size();
  const Part& part = parts[index];
  const auto next = [&](std::string_view piece) {
    prefix.append(piece);
    Expand(parts, index + 1, prefix, into);
    prefix.resize(kept);
  };
  if (part.isRange) {
    for (int number = part.from; number <= part.to; ++number) next(std::to_string(number));
  } else {
    for (const std::string_view choice : part.choices) next(choice);
  }
}

}  // namespace

const std::vector<KeyFamily>& Families() { return kFamilies; }

std::optional<KeyFamily> Classify(std::string_view key) {
  std::optional<KeyFamily> best;
  for (const KeyFamily& family : kFamilies) {
    // Only a family with a shorter key than the best so far is passed over. Rows with equal keys
    // are each tried: "DRAGON_CHOSEN1WS2" fails the row "{0..3}" and fits the next one.
    if (!key.starts_with(family.key) || (best && best->key.size() > family.key.size())) continue;
    // A matching beginning isn't enough. "LEVEL_DRAGON_SOULVY_POWER3" also begins with
    // LEVEL_DRAGON, but "_SOULVY_POWER3" is no number, so that row is refused.
    if (Spells(Parse(family.suffixes), 0, key.substr(family.key.size()))) best = family;
  }
  return best;
}

std::string_view TypeTag(KeyType type) {
  switch (type) {
    case KeyType::Int:
      return "INT";
    case KeyType::Float:
      return "FLO";
    case KeyType::String:
      return "STR";
    case KeyType::Bool:
      return "BOOL";
  }
  // Reached only by a value outside the enum, which is treated as text.
  return "STR";
}

// A family without suffixes yields its key alone; GIFT_VIP with "{0..20}" yields 21 keys.
std::vector<std::string> Members(const KeyFamily& family) {
  std::vector<std::string> members;
  std::string prefix(family.key);
  Expand(Parse(family.suffixes), 0, prefix, members);
  return members;
}

// Lists the Cloud families only, without type tags: TUTORIALS gives "TUTORIALS0" to "TUTORIALS16".
std::vector<std::string> AllKey() {
  std::vector<std::string> keys;
  for (const KeyFamily& family : kFamilies) {
    if (family.store != KeyStore::Cloud) continue;
    for (std::string& member : Members(family)) keys.push_back(std::move(member));
  }
  return keys;
}

// The tag is the family's, repeated on each member: "BOOL|GIFT_VIP0", "BOOL|GIFT_VIP1". Classify
// expects a key without it.
std::vector<std::string> ProtectedKey() {
  std::vector<std::string> keys;
  for (const KeyFamily& family : kFamilies) {
    if (family.store != KeyStore::Protected) continue;
    for (const std::string& member : Members(family)) keys.push_back(std::string(TypeTag(family.type)) + "|" + member);
  }
  return keys;
}

}  // namespace net::KeyCatalogue
