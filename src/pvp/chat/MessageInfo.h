#pragma once

#include <string>

namespace pyre {

/// What a chat line is: words or an emoticon, or a challenge that carries a PvP room's name.
enum class TypeChat { SendMessage = 0, Challenge = 1 };

/// One chat line as a row shows it, with the sender's looks as the chat service gave them.
struct MessageInfo {
  MessageInfo() = default;
  MessageInfo(int id, std::string url, int rank, std::string text, TypeChat type)
      : idAvatar(id), urlAvatarFb(std::move(url)), rank(rank), msg(std::move(text)), typeChat(type) {}

  int idAvatar = -1;        ///< A built-in avatar; below 0 the picture comes from `urlAvatarFb`.
  std::string urlAvatarFb;  ///< The sender's picture.
  int rank = 0;             ///< The sender's PvP rank, which picks its icon.
  std::string msg;          ///< The words, or the room's name of a challenge.
  TypeChat typeChat = TypeChat::SendMessage;
};

}  // namespace pyre
