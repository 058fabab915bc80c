/*
 * Lays out chat rows that are reused for one line after another, and passes on the taps made on
 * them. SetInfo fills the shared parts through SetCommon, then shows a challenge, words or an
 * emoticon and records the height that the list adds up. Pictures arrive later through a callback,
 * which checks that the row still wants them. A tap on a challenge takes its room name to
 * PVPControler, while a tap on an emoticon goes to the ChatController given to
 * ElementIconChat::Init.
 */
#include "pvp/chat/ElementMessage.h"

#include "engine/ui/Ui.h"
#include "foundation/rules/Utilities.h"
#include "foundation/save/PlayerDataManager.h"
#include "online/pictures/SpriteLoader.h"
#include "pvp/PvpSprite.h"
#include "pvp/chat/ChatController.h"
#include "pvp/lobby/PVPControler.h"

namespace pyre {

// -- a row

void ElementMessage::Bind(Fields& fields) {
  fields.Required("avatar", avatar);
  fields.Required("txtName", txtName);
  fields.Required("txtMessage", txtMessage);
  fields.Optional("offset", offset);
  fields.Required("rectMessage", rectMessage);
  fields.Required("rectTextMessage", rectTextMessage);
  fields.Required("icon", icon);
  fields.Required("objMessage", objMessage);
  fields.Required("imgRank", imgRank);
  fields.Optional("heightWarPvp", heightWarPvp);
  fields.Optional("heighIconChat", heighIconChat);
  fields.Required("objMessWarPvp", objMessWarPvp);
  fields.Optional("btnWarPvp", btnWarPvp);
  fields.Optional("txtNameRoom", txtNameRoom);
  fields.Optional("hexColorMe", hexColorMe);
  fields.Optional("hexColorOther", hexColorOther);
  fields.Required("bgMessage", bgMessage);
  fields.Required("bgChallenge", bgChallenge);
  fields.Optional("icons", icons);
}

void ElementMessage::OnStart() {
  if (btnWarPvp) Helper::AddListenerWithSound(*btnWarPvp, [this] { OnClickBtnWarPvp(); });
}

void ElementMessage::SetInfo(const std::string& sender, const MessageInfo& info, int indexIconChat) {
  // An earlier challenge or emoticon may have hidden the bubble; the branches for those hide it
  // again.
  objMessage->SetActive(true);
  SetCommon(sender, info);
  // The type is tested before the icon index, so a challenge stays one whatever index comes with
  // it. Its message is the room's name.
  if (info.typeChat == TypeChat::Challenge) {
    nameRoom = info.msg;
    if (txtNameRoom) txtNameRoom->SetText(nameRoom);
    objMessWarPvp->SetActive(true);
    objMessage->SetActive(false);
    icon->GetNode()->SetActive(false);
    SetHeight(heightWarPvp);
  } else if (indexIconChat < 0) {
    txtMessage->SetText(info.msg);
    icon->GetNode()->SetActive(false);
    objMessWarPvp->SetActive(false);
    // Measured only after the new text is set. With the default offset of 120, words 60 high give
    // a text area of 60 and a bubble and row of 180.
    const float words = txtMessage->PreferredSize().y;
    rectMessage->SetHeight(words + offset);
    rectTextMessage->SetHeight(words);
    SetHeight(words + offset);
  } else {
    ShowEmoticon(indexIconChat);
    objMessage->SetActive(false);
    objMessWarPvp->SetActive(false);
    SetHeight(heighIconChat);
  }
}

void ElementMessage::SetCommon(const std::string& sender, const MessageInfo& info) {
  const bool isMine = sender == PlayerDataManager::GetUserName();
  // Nobody takes up a challenge of their own.
  if (btnWarPvp) btnWarPvp->SetInteractable(!isMine);
  // A colour text that cannot be parsed leaves both bubbles with the tint they had.
  if (const auto parsed = Color::Parse(isMine ? hexColorMe : hexColorOther)) {
    color = *parsed;
    bgChallenge->SetColor(color);
    bgMessage->SetColor(color);
  }
  ShowAvatar(info);
  txtName->SetText(sender);
  ShowRank(info.rank);
}

// A row is used again for later lines: it shows the stand-in picture until the sender's own arrives.
void ElementMessage::ShowAvatar(const MessageInfo& info) {
  if (!standInPicture) standInPicture = avatar->GetSprite();
  avatar->SetSprite(standInPicture);
  // Only a negative idAvatar uses the address. In other cases avatarUrl becomes empty, which also
  // turns away a picture still on its way for the earlier line.
  avatarUrl = info.idAvatar < 0 ? info.urlAvatarFb : std::string();
  if (avatarUrl.empty()) return;
  SpriteLoader::GetSprite(avatarUrl,
                          [this, image = avatar, url = avatarUrl, row = Ref<Node>(GetNode())](const Sprite* picture) {
                            if (row && image && avatarUrl == url) image->SetSprite(picture);
                          });
}

void ElementMessage::ShowRank(int rank) {
  if (auto bank = PvpSprite::Instance()) bank->ShowRank(rank, *imgRank);
}

// An emoticon of a set that this game's version lacks shows as an empty row, not as another face.
void ElementMessage::ShowEmoticon(int indexIconChat) {
  // Negative indices never get here, as SetInfo treats them as words. With five icons, index 4 is
  // the last one shown and 5 leaves the row empty, though still heighIconChat high.
  const bool isKnown = indexIconChat < static_cast<int>(icons.size());
  icon->GetNode()->SetActive(isKnown);
  if (!isKnown) return;
  icons[static_cast<std::size_t>(indexIconChat)].ShowOn(*icon);
  icon->SetNativeSize();
}

void ElementMessage::SetHeight(float height) {
  heightMess = height;
  if (auto* rect = Get<RectTransform>()) rect->SetHeight(height);
}

void ElementMessage::OnClickBtnWarPvp() {
  // Until the row has shown a challenge, nameRoom is empty and a tap does nothing.
  if (auto entry = PVPControler::Instance(); entry && !nameRoom.empty()) entry->LoginAndJoinRoomChallenge(nameRoom);
}

PYRE_BEHAVIOUR(ElementMessage);

// -- a war row

void ElementMessageWarPvp::Bind(Fields& fields) {
  // The shared fields are bound first, so a war row's template must also supply every field that
  // an ordinary row requires.
  ElementMessage::Bind(fields);
  fields.Required("btnWar", btnWar);
}

void ElementMessageWarPvp::SetInfo(const std::string& sender, const MessageInfo& info, int) { SetCommon(sender, info); }

PYRE_BEHAVIOUR(ElementMessageWarPvp);

// -- an emoticon

void ElementIconChat::Bind(Fields& fields) {
  fields.Required("btnSendIcon", btnSendIcon);
  fields.Required("index", index);
}

void ElementIconChat::OnStart() {
  Helper::AddListenerWithSound(*btnSendIcon, [this] { OnClickBtnSendIconChat(); });
}

void ElementIconChat::Init(ChatController* controller) { chatController = controller; }

// Before Init has handed over a controller, a tap is ignored.
void ElementIconChat::OnClickBtnSendIconChat() {
  if (chatController) chatController->SendIconChat(index);
}

PYRE_BEHAVIOUR(ElementIconChat);

}  // namespace pyre
