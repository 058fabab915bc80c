/*
 * Calls the PvP text functions through one table, first in English and then in Spanish, and checks
 * that the words change with the language. Each entry is a function pointer rather than a stored
 * string, so the same table can be read again after a switch. The test records the English words
 * first and compares by table index, so the language must not change before that recording ends.
 */
#include "pvp/LocalizePvp.h"

#include "engine/data/Localization.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using LocalizePvpTest = EngineTest;

using Words = std::string (*)();

// Every text of the PvP screens; a key that is missing or misspelt throws here rather than in a dialog.
constexpr Words kAll[] = {
    LocalizePvp::joining_room,
    LocalizePvp::timeout,
    LocalizePvp::cannot_join_room,
    LocalizePvp::cannot_join_room_try_again,
    LocalizePvp::leaving_room,
    LocalizePvp::connecting,
    LocalizePvp::cannot_connect,
    LocalizePvp::cannot_connect_try_again,
    LocalizePvp::joining_other_room,
    LocalizePvp::disconnected,
    LocalizePvp::check_internet_try_again,
    LocalizePvp::no_internet,
    LocalizePvp::disconnected_try_again,
    LocalizePvp::session_end,
    LocalizePvp::popup_session_end,
    LocalizePvp::not_enough_resource,
    LocalizePvp::not_enough_coin_to_bet,
    LocalizePvp::not_enough_diamond_to_bet,
    LocalizePvp::are_you_sure,
    LocalizePvp::exit_game_and_fail,
    LocalizePvp::loading,
    LocalizePvp::endin,
    LocalizePvp::max,
    LocalizePvp::season,
    LocalizePvp::lb_coins,
    LocalizePvp::lb_diamonds,
    LocalizePvp::lb_addPoint,
    LocalizePvp::lb_subPoint,
    LocalizePvp::lb_points,
    LocalizePvp::lb_rematch_otherWant,
    LocalizePvp::lb_rematch_otherExit,
    LocalizePvp::lb_rematch_waitingAccept,
    LocalizePvp::cannot_load_data_try_again,
    LocalizePvp::waiting,
    LocalizePvp::rank_bronze,
    LocalizePvp::rank_silver,
    LocalizePvp::rank_gold,
    LocalizePvp::rank_platinum,
    LocalizePvp::rank_diamond,
    LocalizePvp::btn_war,
    LocalizePvp::room_name_exits,
    LocalizePvp::room_name_not_existed,
    LocalizePvp::room_name_not_open,
    LocalizePvp::room_name_is_not_valid,
    LocalizePvp::must_contain_2_char,
    LocalizePvp::must_contain_10_char,
    LocalizePvp::must_only_letter_number,
    LocalizePvp::already_in_room,
    LocalizePvp::failed,
    LocalizePvp::waiting_rematch,
    LocalizePvp::pvpTip1,
    LocalizePvp::pvpTip2,
    LocalizePvp::pvpTip3,
    LocalizePvp::need_ship,
    LocalizePvp::cannot_create_room,
    LocalizePvp::Create_room,
    LocalizePvp::Cannot_create_room_tryagain,
    LocalizePvp::Room_name_existed,
    LocalizePvp::timeOut,
};

TEST_F(LocalizePvpTest, EveryTextReadsInBothLanguagesAndFollowsAChangeOfLanguage) {
  // A text added to or removed from the table must change this number too; a mismatch ends the
  // test here, before any text is read.
  ASSERT_EQ(std::size(kAll), 59u);
  std::vector<std::string> english;
  for (Words words : kAll) english.push_back(words());

  Service<Localization>().SetLanguage("Spanish");
  int translated = 0;
  for (std::size_t i = 0; i < std::size(kAll); ++i) {
    const std::string spanish = kAll[i]();
    EXPECT_FALSE(spanish.empty()) << english[i];
    // The comparison adds 1 when the two texts differ and 0 when they are equal.
    translated += spanish != english[i];
  }
  // A single text that reads the same in both languages leaves the count at 58 and fails the test.
  EXPECT_EQ(translated, static_cast<int>(std::size(kAll)));
  // This title is a plain value, not a function, so it has no place in the table; it is checked
  // while Spanish is still set.
  EXPECT_EQ(LocalizePvp::title_1vs1, "1 vs 1");

  // Two names that differ only in their letters' case are two texts.
  EXPECT_NE(LocalizePvp::timeout(), LocalizePvp::timeOut());
  EXPECT_NE(LocalizePvp::room_name_exits(), LocalizePvp::Room_name_existed());

  // The session's countdown is a pattern that its caller fills.
  EXPECT_EQ(FormatShown(LocalizePvp::endin(), 2, 3, 4, 5), "Termina en 2d 03:04:05");
  Service<Localization>().SetLanguage("English");
  // Index 0 holds joining_room's English words, so this entry must stay first in the table.
  EXPECT_EQ(LocalizePvp::joining_room(), english[0]);
}

}  // namespace
}  // namespace pyre
