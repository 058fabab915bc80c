#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The lobby chat's wire, on its own Socket.IO namespace of the backend beside the room service. Every event carries
/// one JSON object, and the service answers with events of its own. A player speaks as the account that its device
/// logged in to: the service stamps each line with that account's id, name, picture and rating, and reads nothing of
/// the kind from the client.
///
/// Client to service:
///   hello       {version, device}             whose lines these are; channels are those of that game version
///   subscribe   {channels, history}           up to `history` past lines of each come back at once
///   unsubscribe {channels}
///   say         {channel, type, text, icon, avatar}
/// Service to client:
///   connected {user, name}, subscribed {channels, results}, unsubscribed {channels},
///   messages {channel, messages: [{user, sender, url, rating, avatar, type, text, icon}]} (a line said goes to every
///   subscriber of its channel, its sayer too), refused {reason} for a message it will not take.
namespace net::chat {

inline constexpr std::string_view kNamespace = "/chat";

namespace ToService {
inline constexpr std::string_view kHello = "hello";
inline constexpr std::string_view kSubscribe = "subscribe";
inline constexpr std::string_view kUnsubscribe = "unsubscribe";
inline constexpr std::string_view kSay = "say";
}  // namespace ToService

namespace ToClient {
inline constexpr std::string_view kConnected = "connected";
inline constexpr std::string_view kSubscribed = "subscribed";
inline constexpr std::string_view kUnsubscribed = "unsubscribed";
inline constexpr std::string_view kMessages = "messages";
inline constexpr std::string_view kRefused = "refused";
}  // namespace ToClient

/// What a line is: words (or one emoticon), or a challenge that carries the name of a PvP room.
enum class LineType : int { Text = 0, Challenge = 1 };

/// A line of words holds up to this many letters: three rows of the panel's bubble.
inline constexpr std::size_t kMaxLineLetters = 160;
/// A challenge names a room as the room service allows it.
inline constexpr std::size_t kMaxRoomNameLength = 64;
inline constexpr std::size_t kMaxChannelNameLength = 32;
inline constexpr std::size_t kMaxChannels = 8;
/// How many past lines a channel keeps for those who come later.
inline constexpr std::size_t kHistoryKept = 50;
/// Emoticons are numbered from 0; -1 is a line of words.
inline constexpr int kNoIcon = -1;
inline constexpr int kIconCount = 16;
/// Built-in avatars are numbered from 0; -1 is the account's own picture.
inline constexpr int kOwnPicture = -1;
inline constexpr int kAvatarCount = 64;

/// What one line says, before the service puts a sender to it.
struct Line {
  LineType type = LineType::Text;
  std::string text;  // the words, or the room's name of a challenge
  int icon = kNoIcon;
  int avatar = kOwnPicture;
};

/// Why the line cannot be said, or nothing when it can: both sides hold every line to the same rules, and only the
/// service's word counts.
std::optional<std::string> Refusal(const Line& line);
std::optional<std::string> ChannelRefusal(std::string_view channel);

/// Whether the text is well-formed UTF-8 with no control characters; `letters` gets its length in letters.
bool IsCleanText(std::string_view text, std::size_t& letters);

}  // namespace net::chat
