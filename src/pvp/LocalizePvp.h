/*
 * Gives each PvP text a static method of its own, and all of them go through the private Text,
 * which looks the key up in the Localization service. Each call returns a new string, so a label
 * that was already filled keeps its old words until its screen asks again. The keys are plain
 * strings that the compiler cannot check, so a mistyped one still builds. Most methods are named
 * exactly like their key; the group at the end is not.
 */
#pragma once

#include <string>
#include <string_view>

namespace pyre {

/// The words of the PvP screens and dialogs, each read in the current language at the moment it is asked for, so a
/// change of language shows on the next call. Screens ask for a text by its name here and never hold a key.
class LocalizePvp {
 public:
  /// Not translated: the same in every language.
  static constexpr std::string_view title_1vs1 = "1 vs 1";

  static std::string joining_room() { return Text("joining_room"); }
  // Not the same text as `timeOut` below, which differs only by a capital letter but reads the key
  // `time_out`.
  static std::string timeout() { return Text("timeout"); }
  static std::string cannot_join_room() { return Text("cannot_join_room"); }
  // A text of its own rather than `cannot_join_room` with words added, so each language can phrase
  // the whole sentence. The other `_try_again` texts work the same way.
  static std::string cannot_join_room_try_again() { return Text("cannot_join_room_try_again"); }
  static std::string leaving_room() { return Text("leaving_room"); }
  static std::string connecting() { return Text("connecting"); }
  static std::string cannot_connect() { return Text("cannot_connect"); }
  static std::string cannot_connect_try_again() { return Text("cannot_connect_try_again"); }
  static std::string joining_other_room() { return Text("joining_other_room"); }
  static std::string disconnected() { return Text("disconnected"); }
  static std::string check_internet_try_again() { return Text("check_internet_try_again"); }
  static std::string no_internet() { return Text("no_internet"); }
  static std::string disconnected_try_again() { return Text("disconnected_try_again"); }
  static std::string session_end() { return Text("session_end"); }
  static std::string popup_session_end() { return Text("popup_session_end"); }
  static std::string not_enough_resource() { return Text("not_enough_resource"); }
  static std::string not_enough_coin_to_bet() { return Text("not_enough_coin_to_bet"); }
  static std::string not_enough_diamond_to_bet() { return Text("not_enough_diamond_to_bet"); }
  static std::string are_you_sure() { return Text("are_you_sure"); }
  static std::string exit_game_and_fail() { return Text("exit_game_and_fail"); }
  static std::string loading() { return Text("loading"); }
  // Comes back as a pattern with its place still open; the caller has to fill it before showing
  // it.
  static std::string endin() { return Text("endin"); }
  static std::string max() { return Text("max"); }
  static std::string season() { return Text("season"); }
  static std::string lb_coins() { return Text("lb_coins"); }
  static std::string lb_diamonds() { return Text("lb_diamonds"); }
  static std::string lb_addPoint() { return Text("lb_addPoint"); }
  static std::string lb_subPoint() { return Text("lb_subPoint"); }
  static std::string lb_points() { return Text("lb_points"); }
  static std::string lb_rematch_otherWant() { return Text("lb_rematch_otherWant"); }
  static std::string lb_rematch_otherExit() { return Text("lb_rematch_otherExit"); }
  static std::string lb_rematch_waitingAccept() { return Text("lb_rematch_waitingAccept"); }
  static std::string cannot_load_data_try_again() { return Text("cannot_load_data_try_again"); }
  static std::string waiting() { return Text("waiting"); }
  // One word for each metal, while PVPRank splits each metal into three steps. These texts alone
  // do not tell Gold_3 from Gold_1.
  static std::string rank_bronze() { return Text("rank_bronze"); }
  static std::string rank_silver() { return Text("rank_silver"); }
  static std::string rank_gold() { return Text("rank_gold"); }
  static std::string rank_platinum() { return Text("rank_platinum"); }
  static std::string rank_diamond() { return Text("rank_diamond"); }
  static std::string btn_war() { return Text("btn_war"); }
  // A separate key from the `room_name_existed` that `Room_name_existed` reads below. The spelling
  // is part of the key, so it can change only together with the language data.
  static std::string room_name_exits() { return Text("room_name_exits"); }
  static std::string room_name_not_existed() { return Text("room_name_not_existed"); }
  static std::string room_name_not_open() { return Text("room_name_not_open"); }
  static std::string room_name_is_not_valid() { return Text("room_name_is_not_valid"); }
  // No number is passed in, here or in the next one, so the words cannot follow a limit that
  // changes elsewhere.
  static std::string must_contain_2_char() { return Text("must_contain_2_char"); }
  static std::string must_contain_10_char() { return Text("must_contain_10_char"); }
  static std::string must_only_letter_number() { return Text("must_only_letter_number"); }

  // Their keys are written otherwise than their names.
  static std::string already_in_room() { return Text("lb_inroom"); }
  static std::string failed() { return Text("lb_failed"); }
  static std::string waiting_rematch() { return Text("lb_waiting"); }
  // The tips are numbered from 1 here but from 9 in the keys, an offset of 8: `pvpTip2` reads
  // `lb_tip_10`.
  static std::string pvpTip1() { return Text("lb_tip_9"); }
  static std::string pvpTip2() { return Text("lb_tip_10"); }
  static std::string pvpTip3() { return Text("lb_tip_11"); }
  static std::string need_ship() { return Text("lb_need_ship"); }
  static std::string cannot_create_room() { return Text("lb_cannot_create_room"); }
  static std::string Create_room() { return Text("create_room"); }
  // This key keeps its capital C, unlike `create_room` just above, and parts `try_again` where the
  // method's name does not.
  static std::string Cannot_create_room_tryagain() { return Text("Cannot_create_room_try_again"); }
  static std::string Room_name_existed() { return Text("room_name_existed"); }
  static std::string timeOut() { return Text("time_out"); }

 private:
  // Private, so screens cannot pass a key of their own. Inside this class the name means this
  // function and not the engine's Text widget.
  static std::string Text(std::string_view key);
};

}  // namespace pyre
