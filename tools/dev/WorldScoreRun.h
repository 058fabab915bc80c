#pragma once

#include <functional>
#include <string_view>

namespace pyre {

class Driver;

/// Runs frames, and lets real time pass, until `done` or `seconds` of real time: the backend answers in real time.
void UntilAnswered(Driver& driver, const std::function<bool()>& done, std::string_view what, double seconds = 20);

/// Logs in, fetches the season's board for its round levels, lines up a team for each of three rounds, and goes into
/// the run; returns once it is in play.
void EnterWorldScore(Driver& driver, int firstDragon);

/// Whether the run has ended with its score taken by the server.
bool IsWorldScoreUploaded();
/// Whether its end screen could not send the score, and asks to try again.
bool IsWorldScoreUnsent();

}  // namespace pyre
