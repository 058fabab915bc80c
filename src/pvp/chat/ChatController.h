#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/scene/Timers.h"
#include "pvp/chat/MessageInfo.h"

namespace net::chat {
class ChatClient;
struct HeardLine;
struct Sender;
}  // namespace net::chat

namespace pyre {

class Button;
class ElementIconChat;
class ElementMessage;
class Image;
class InputField;
class RectTransform;
class ScrollView;
class UICanvas;

/// The lobby's chat panel: it slides in from the edge, connects to the backend's chat as the player's account,
/// subscribes to the channels that its template names, and shows the lines of the channel chosen as rows that the
/// list follows while the player reads its end. Lines typed, emoticons tapped and challenges go to that channel; the
/// backend says who said each line, so a row's name is always its sender's.
class ChatController final : public Behaviour {
 public:
  ChatController();
  ~ChatController() override;

  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void OnClickBtnConnectChat();
  void OnClickBtnSendMessage();
  void OnClickIconChat();
  /// Slides the panel out of the way; the chat stays connected and marks lines that come meanwhile.
  void ClosePanel();

  void SendChatMessage(const std::string& text);
  /// An emoticon of the panel's set.
  void SendIconChat(int index);
  /// Invites the channel to the PvP room of that name.
  void SendChallenge(const std::string& roomName);
  void Connect();
  bool IsConectedChat() const { return isConnected; }
  bool IsOpened() const { return isOpened; }
  const std::string& SelectedChannel() const { return selectedChannelName; }
  const std::vector<Ref<ElementMessage>>& Rows() const { return listElementMessage; }
  /// The link to the chat service, once the panel has been opened.
  net::chat::ChatClient* Client() const { return chatClient.get(); }
  /// Why the last line was not taken.
  const std::string& LastRefusal() const { return lastRefusal; }
  int Refusals() const { return refusals; }

  // What the chat service tells.
  void DebugReturn(int level, const std::string& message);
  void OnDisconnected();
  void OnConnected();
  void OnChatStateChange(int state);
  void OnGetMessages(const std::string& channelName, const std::vector<net::chat::Sender>& senders,
                     const std::vector<net::chat::HeardLine>& messages);
  void OnPrivateMessage(const std::string& sender, const std::string& message, const std::string& channelName);
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results);
  void OnUnsubscribed(const std::vector<std::string>& channels);
  void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message);
  void OnUserSubscribed(const std::string& channel, const std::string& user);
  void OnUserUnsubscribed(const std::string& channel, const std::string& user);
  /// The service would not take a line: the player is told why, and nothing else changes.
  void OnRefused(const std::string& reason);

  /// Shows the rows of that channel's lines.
  void ShowChannel(const std::string& channelName);

  /// Run once after each connection, when set.
  std::function<void()> loginChatSuccess;

 private:
  void HookClient();
  bool Say(const MessageInfo& info, int icon);
  void SetPanelOpen(bool open);
  ElementMessage& RowAt(std::size_t index);
  /// The lines as rows show them: the rank of a rating, the emoticon of a line.
  MessageInfo InfoOf(const net::chat::HeardLine& heard) const;

  Ref<Button> btnConnectChat, btnSendMessage, btnIconChat;
  Vec2 posStart{}, posConnected{};
  Ref<RectTransform> transBgChat;
  bool isOpened = false;
  Ref<Image> imgBg;
  Ref<UICanvas> backdrop;  // the same node as a screen of the lobby's stack, which the back key reaches
  std::unique_ptr<net::chat::ChatClient> chatClient;
  std::vector<std::string> ChannelsToJoinOnConnect;
  std::string selectedChannelName;
  int HistoryLengthToFetch = 0;
  Ref<InputField> inputMessage;
  Ref<RectTransform> transParentMessage;
  Ref<RectTransform> rectTransParentMessage;
  std::vector<Ref<ElementMessage>> listElementMessage;
  Template elementMessage;
  float sizeHeight = 1050;
  std::vector<Ref<ElementIconChat>> listIconChat;
  Ref<Node> bgIconChat;
  bool isOpenPanelIconChat = false;
  bool isConnected = false;
  Ref<ScrollView> scrollRectMess;
  Ref<Node> objNotiNewMess;
  TimerHandle timerWaitActiveScroll;
  TimerHandle timerFollowEnd;
  /// A line came in while the list was at its end, and the list has not caught up with it yet.
  bool followPending = false;
  float offsetY = 100;
  float currentPosYMess = 0;
  float offsetX = 11.5f;
  std::string lastRefusal;
  int refusals = 0;
};

}  // namespace pyre
