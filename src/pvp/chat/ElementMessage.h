#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "foundation/tables/SpriteRef.h"
#include "pvp/chat/MessageInfo.h"

namespace pyre {

class Button;
class ChatController;
class Image;
class RectTransform;
struct Sprite;
class Text;

/// One row of the chat: who said it, with picture and rank crest, and what was said, as words in a bubble that grows
/// with them, an emoticon, or a challenge with a button to take it up. The player's own lines are tinted apart.
class ElementMessage : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;

  /// Lays the row out for one line of `sender`; `indexIconChat` 0 or more makes a line of words an emoticon.
  virtual void SetInfo(const std::string& sender, const MessageInfo& info, int indexIconChat);
  /// The row's height after its layout.
  float GetHeightMess() const { return heightMess; }
  const std::string& NameRoom() const { return nameRoom; }

  void OnClickBtnWarPvp();

 protected:
  /// What every kind of row shows: the name, picture and rank, and the tint of the player's own lines.
  void SetCommon(const std::string& sender, const MessageInfo& info);
  void SetHeight(float height);

  Ref<Image> avatar;
  Ref<Text> txtName, txtMessage;
  float offset = 120;
  Ref<RectTransform> rectMessage, rectTextMessage;
  Ref<Image> icon;
  Ref<Node> objMessage;
  Ref<Image> imgRank;
  float heightWarPvp = 247;
  float heighIconChat = 130;
  Ref<Node> objMessWarPvp;
  Ref<Button> btnWarPvp;
  Ref<Text> txtNameRoom;  // where a challenge shows the room it names
  std::string nameRoom;
  std::string hexColorMe = "#FFCC7FFF";
  std::string hexColorOther = "#FFFFFFFF";
  Ref<Image> bgMessage, bgChallenge;
  Color color = Color::Clear();
  float heightMess = 0;

 private:
  void ShowAvatar(const MessageInfo& info);
  void ShowRank(int rank);
  void ShowEmoticon(int indexIconChat);

  SpriteRefs icons;  // the emoticons, by their number on the wire

  std::string avatarUrl;  // the picture this row waits for; a late one of the row's earlier line is dropped
  const Sprite* standInPicture = nullptr;
};

/// A row kept for challenges of a war between rooms: it shows only what every row shows, and its button does nothing.
class ElementMessageWarPvp final : public ElementMessage {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override {}

  void SetInfo(const std::string& sender, const MessageInfo& info, int indexIconChat) override;

 private:
  Ref<Button> btnWar;
  std::string nameRoom;
};

/// One emoticon of the chat's panel of them: a tap says it on the channel shown.
class ElementIconChat final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;

  void Init(ChatController* controller);
  void OnClickBtnSendIconChat();

 private:
  Ref<Button> btnSendIcon;
  Ref<ChatController> chatController;
  int index = 0;
};

}  // namespace pyre
