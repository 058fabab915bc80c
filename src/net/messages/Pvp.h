#pragma once

#include <cstdint>
#include <string>

#include "net/messages/Record.h"

/// The bodies of the PvP replies that the backend writes and the game reads.
namespace net {

/// The body of the MY_SCORE_REQUEST reply: the player's score on a board in its season, a rating on "PVP".
struct InfoMyScore final : Record {
  std::string Name;
  std::int32_t Score = 0;
  std::int32_t Version = 0;  // the season's number
  void Visit(FieldVisitor& fields) override;
};

}  // namespace net
