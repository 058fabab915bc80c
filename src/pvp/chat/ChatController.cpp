#include "pvp/chat/ChatController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/scroll/ScrollView.h"
#include "foundation/config/ServerConfig.h"
#include "foundation/rules/Utilities.h"
#include "foundation/screens/Toasts.h"
#include "foundation/screens/UICanvas.h"
#include "net/chat/ChatClient.h"
#include "online/services/ZentorUtils.h"
#include "pvp/chat/ElementMessage.h"
#include "pvp/lobby/PVPControler.h"
#include "pvp/room/PvpNetwork.h"
#include "pvp/screens/RewardLadder.h"

namespace pyre {
namespace {

constexpr float kSlideSeconds = 0.25f;
/// Scrolling waits this long after the list has jumped to its end, so that a drag under way does not fight the jump.
constexpr float kScrollPauseSeconds = 0.3f;

net::ClientOptions ChatOptions() {
  net::ClientOptions options;
  options.url = RoomServiceUrl();
  options.connectTimeoutSeconds = 10;
  options.reconnectDelayMinSeconds = 0.5;
  options.reconnectDelayMaxSeconds = 5;
  return options;
}

void Tell(const std::string& text) {
  if (auto toasts = ToastController::Instance()) toasts->ShowToast(text);
}

}  // namespace

ChatController::ChatController() = default;
ChatController::~ChatController() = default;

void ChatController::Bind(Fields& fields) {
  fields.Required("btnConnectChat", btnConnectChat);
  fields.Required("btnSendMessage", btnSendMessage);
  fields.Required("btnIconChat", btnIconChat);
  fields.Required("transBgChat", transBgChat);
  fields.Required("imgBg", imgBg);
  fields.Required("imgBg", backdrop);
  fields.Required("ChannelsToJoinOnConnect", ChannelsToJoinOnConnect);
  fields.Optional("HistoryLengthToFetch", HistoryLengthToFetch);
  fields.Required("inputMessage", inputMessage);
  fields.Required("transParentMessage", transParentMessage);
  fields.Required("elementMessage", elementMessage);
  fields.Optional("sizeHeight", sizeHeight);
  fields.Required("listIconChat", listIconChat);
  fields.Required("bgIconChat", bgIconChat);
  fields.Required("scrollRectMess", scrollRectMess);
  fields.Required("objNotiNewMess", objNotiNewMess);
  fields.Optional("offsetY", offsetY);
  fields.Optional("offsetX", offsetX);
  Offer("ClosePanel", &ChatController::ClosePanel);
}

void ChatController::OnStart() {
  Helper::AddListenerWithSound(*btnConnectChat, [this] { OnClickBtnConnectChat(); });
  Helper::AddListenerWithSound(*btnSendMessage, [this] { OnClickBtnSendMessage(); });
  Helper::AddListenerWithSound(*btnIconChat, [this] { OnClickIconChat(); });
  if (auto* backdrop = imgBg->GetNode()->Get<Button>()) backdrop->onClick.Add(this, &ChatController::ClosePanel);
  inputMessage->onSubmit.Add(ThisLife(), [this](const std::string&) { OnClickBtnSendMessage(); });

  // The panel rests where it is placed, and comes out to its mirror about the edge's margin.
  posStart = transBgChat->GetNode()->Position();
  const Vec2 placed = transBgChat->GetAnchoredPosition();
  transBgChat->SetAnchoredPosition({offsetX - placed.x, placed.y});
  posConnected = transBgChat->GetNode()->Position();
  transBgChat->SetAnchoredPosition(placed);

  isOpened = false;
  imgBg->GetNode()->SetActive(false);
  listElementMessage.clear();
  isOpenPanelIconChat = false;
  bgIconChat->SetActive(false);
  isConnected = false;
  for (const auto& icon : listIconChat) icon->Init(this);
  rectTransParentMessage = transParentMessage;
  objNotiNewMess->SetActive(false);
}

void ChatController::OnFrame() {
  if (chatClient) chatClient->Poll();
}

void ChatController::OnDestroy() {
  if (chatClient) chatClient->Disconnect();
  chatClient.reset();
}

// -- the panel

void ChatController::OnClickBtnConnectChat() {
  SetPanelOpen(!isOpened);
  if (isOpened && !isConnected) Connect();
}

void ChatController::ClosePanel() { SetPanelOpen(false); }

// The backdrop is a screen of the lobby's stack while the panel is out, so that the back key closes the panel.
void ChatController::SetPanelOpen(bool open) {
  isOpened = open;
  if (open)
    backdrop->SetActionClose([this] {
      if (isOpened) ClosePanel();
    });
  backdrop->Show(open, false);
  // A panel that turns back halfway slides back from where it is.
  tween::Kill(transBgChat->GetNode());
  tween::Move(transBgChat->GetNode(), open ? posConnected : posStart, kSlideSeconds).BindTo(ThisLife());
  if (!open) {
    inputMessage->SetFocus(false);
    return;
  }
  objNotiNewMess->SetActive(false);
  ShowChannel(selectedChannelName);
}

void ChatController::OnClickIconChat() {
  isOpenPanelIconChat = !isOpenPanelIconChat;
  bgIconChat->SetActive(isOpenPanelIconChat);
}

// -- saying

// A line that cannot go stays in the field, so that nothing typed is lost.
void ChatController::OnClickBtnSendMessage() {
  const std::string text = inputMessage->GetText();
  if (text.empty()) return;
  SendChatMessage(text);
}

void ChatController::SendChatMessage(const std::string& text) {
  if (Say(MessageInfo(net::chat::kOwnPicture, {}, 0, text, TypeChat::SendMessage), net::chat::kNoIcon))
    inputMessage->SetText({});
}

void ChatController::SendIconChat(int index) {
  if (Say(MessageInfo(net::chat::kOwnPicture, {}, 0, {}, TypeChat::SendMessage), index)) {
    isOpenPanelIconChat = false;
    bgIconChat->SetActive(false);
  }
}

void ChatController::SendChallenge(const std::string& roomName) {
  Say(MessageInfo(net::chat::kOwnPicture, {}, 0, roomName, TypeChat::Challenge), net::chat::kNoIcon);
}

bool ChatController::Say(const MessageInfo& info, int icon) {
  if (!chatClient || !isConnected || selectedChannelName.empty()) {
    Tell(Localize("lb_chat_offline"));
    return false;
  }
  net::chat::Line line;
  line.type = info.typeChat == TypeChat::Challenge ? net::chat::LineType::Challenge : net::chat::LineType::Text;
  line.text = info.msg;
  line.icon = icon;
  line.avatar = info.idAvatar;
  std::string refusal;
  if (chatClient->Say(selectedChannelName, line, refusal)) return true;
  OnRefused(refusal);
  return false;
}

// -- the chat service

void ChatController::Connect() {
  if (chatClient && isConnected) return;
  chatClient = std::make_unique<net::chat::ChatClient>(ChatOptions());
  HookClient();
  if (!chatClient->Connect(PVPControler::kGameVersion, ZentorUtils::GetDeviceId()))
    DebugReturn(1, "the chat's address cannot be used: " + RoomServiceUrl());
}

void ChatController::HookClient() {
  auto& told = chatClient->callbacks;
  told.onConnected = [this] { OnConnected(); };
  told.onDisconnected = [this](const std::string&) { OnDisconnected(); };
  told.onSubscribed = [this](const auto& channels, const auto& results) { OnSubscribed(channels, results); };
  told.onUnsubscribed = [this](const auto& channels) { OnUnsubscribed(channels); };
  told.onGetMessages = [this](const std::string& channel, const auto& senders, const auto& lines) {
    OnGetMessages(channel, senders, lines);
  };
  told.onRefused = [this](const std::string& reason) { OnRefused(reason); };
}

void ChatController::DebugReturn(int level, const std::string& message) {
  if (level == 1) {
    Log::Error(message);
  } else if (level == 2) {
    Log::Warning(message);
  } else {
    Log::Info(message);
  }
}

void ChatController::OnConnected() {
  Log::Debug("Da ket noi");
  isConnected = true;
  if (!ChannelsToJoinOnConnect.empty()) chatClient->Subscribe(ChannelsToJoinOnConnect, HistoryLengthToFetch);
  if (loginChatSuccess) loginChatSuccess();
}

void ChatController::OnDisconnected() {
  Log::Debug("Disconnect Chat");
  isConnected = false;
}

void ChatController::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) {
  if (channels.empty()) return;
  selectedChannelName = channels.front();
  ShowChannel(selectedChannelName);
}

void ChatController::OnGetMessages(const std::string& channelName, const std::vector<net::chat::Sender>&,
                                   const std::vector<net::chat::HeardLine>&) {
  ShowChannel(channelName);
}

void ChatController::OnRefused(const std::string& reason) {
  lastRefusal = reason;
  ++refusals;
  DebugReturn(2, "the chat refused: " + reason);
  Tell(Localize("lb_chat_refused", reason));
}

// The chat has no private lines, states or presence: their news changes nothing.
void ChatController::OnChatStateChange(int) {}
void ChatController::OnPrivateMessage(const std::string&, const std::string&, const std::string&) {}
void ChatController::OnUnsubscribed(const std::vector<std::string>&) {}
void ChatController::OnStatusUpdate(const std::string&, int, bool, const std::string&) {}
void ChatController::OnUserSubscribed(const std::string&, const std::string&) {}
void ChatController::OnUserUnsubscribed(const std::string&, const std::string&) {}

// -- the rows

void ChatController::ShowChannel(const std::string& channelName) {
  if (channelName.empty()) return;
  const net::chat::Channel* channel = chatClient ? chatClient->Find(channelName) : nullptr;
  if (!channel) return Log::Debug("ShowChannel failed to find channel: " + channelName);
  if (!isOpened) objNotiNewMess->SetActive(true);

  std::size_t shownBefore = 0;
  for (const auto& row : listElementMessage) shownBefore += row->GetNode()->IsActiveSelf() ? 1 : 0;
  const float offsetBefore = scrollRectMess->GetOffset();
  // A list shorter than its view is at its end too.
  const float endBefore = std::max(currentPosYMess, 0.0f);
  scrollRectMess->StopMovement();
  scrollRectMess->SetInteractable(false);
  selectedChannelName = channelName;
  for (const auto& row : listElementMessage) row->GetNode()->SetActive(false);

  currentPosYMess = -sizeHeight;
  for (std::size_t i = 0; i < channel->messages.size(); ++i) {
    const auto& heard = channel->messages[i];
    ElementMessage& row = RowAt(i);
    row.GetNode()->SetActive(true);
    row.SetInfo(channel->senders[i].name, InfoOf(heard), heard.line.icon);
    currentPosYMess += row.GetHeightMess();
  }

  // A follow still waiting for the layout carries over to the newer line, which would otherwise be measured
  // against an end the list has not reached yet.
  const bool followsEnd = followPending || shownBefore == 0 || std::abs(endBefore - offsetBefore) < offsetY;
  followPending = followsEnd;
  // The rows are laid out at the end of this frame: only then is the list's true end known, gaps and all.
  timerFollowEnd.Dispose();
  timerFollowEnd = Timers::After(ThisLife(), 0, [this] {
    scrollRectMess->GetRect()->UpdateLayout();
    currentPosYMess = scrollRectMess->MaxOffset();
    if (followPending && currentPosYMess > 0) scrollRectMess->ScrollTo(currentPosYMess);
    followPending = false;
  });
  // The list stays out of the player's hands until it has caught up, or a finger could take it just before
  // the follow pulls it down again.
  timerWaitActiveScroll.Dispose();
  if (!followsEnd) {
    scrollRectMess->SetInteractable(true);
    return;
  }
  timerWaitActiveScroll = Timers::After(
      ThisLife(), kScrollPauseSeconds, [this] { scrollRectMess->SetInteractable(true); }, TimeBase::Real);
}

ElementMessage& ChatController::RowAt(std::size_t index) {
  while (listElementMessage.size() <= index)
    listElementMessage.emplace_back(elementMessage.Instantiate<ElementMessage>(transParentMessage->GetNode()));
  return *listElementMessage[index];
}

MessageInfo ChatController::InfoOf(const net::chat::HeardLine& heard) const {
  const auto type = heard.line.type == net::chat::LineType::Challenge ? TypeChat::Challenge : TypeChat::SendMessage;
  // The arena's ranks climb with the rating that the backend settled for the sender.
  const auto rank = RankOfPoints(heard.rating, ServerConfig::PvpConfig().rewardList);
  return MessageInfo(heard.line.avatar, heard.url, static_cast<int>(rank), heard.line.text, type);
}

PYRE_BEHAVIOUR(ChatController);

}  // namespace pyre
