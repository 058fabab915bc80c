/*
 * Runs the game's backend client against a fake backend in the same process, and checks logins,
 * the sync of the save, kept requests, pushes and social linking. A test sets how the fake
 * answers, calls Connect to let the client in, and runs frames so that the queued replies arrive.
 * It then looks at the requests the fake recorded and at the state the game is left in. Since the
 * fake delivers only when the client polls it, the number of frames run after a step matters.
 */
#include "engine/data/Preferences.h"
#include "engine/platform/Folders.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/PlayerPrefs.h"
#include "foundation/screens/WaitingCanvas.h"
#include "online/FakeBackend.h"
#include "online/OnlineTest.h"
#include "online/backend/BackendAddress.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"
#include "online/services/Network.h"
#include "online/services/ZentorUtils.h"
#include "online/social/FBManager.h"
#include "online/social/LocalSocialService.h"
#include "online/sync/UserDataServices.h"

namespace pyre {
namespace {

using testing::ElementsAre;

/// The real game, its backend client talking to a backend of the test's own.
class BackendTest : public OnlineTest {
 protected:
  // Attach makes the client ask for a connection, but the fake does not let it in before Connect.
  // A test can therefore still change the save, queue requests or set another answer ahead of the
  // login.
  BackendTest() {
    backend.answer = AcceptEverything;
    backend.Attach();
  }

  // One frame is not enough: the first poll delivers the connect, and the reply to a login sent
  // from there is queued for a later poll.
  void Connect() {
    backend.Accept();
    game->RunFrames(3);
  }

  /// The game closes and starts again on the same save, and finds the same backend.
  void RestartGame() {
    // Forget comes first, so that no callback of the closing game is called later and its socket
    // finds nothing to disconnect. Attach comes last because it connects the client of the game
    // that has just started.
    backend.Forget();
    Restart();
    game->SkipBoot();
    backend.Attach();
  }

  static ZentorIO& Client() { return ZentorIO::Instance(); }

  static net::LeaderBoardRequest Board(const std::string& name) {
    net::LeaderBoardRequest request;
    request.LeaderBoardName = name;
    return request;
  }

  // The boards asked for, in the order in which the requests reached the backend; one that was
  // sent twice is listed twice.
  std::vector<std::string> BoardNames() {
    std::vector<std::string> names;
    for (const auto* request : backend.Named("TOP_LEADERBOARD_REQUEST")) {
      names.push_back(request->body["LeaderBoardName"].AsString());
    }
    return names;
  }

  FakeBackend backend;
};

TEST_F(BackendTest, ALoginTellsWhoTheDeviceIs) {
  Connect();
  ASSERT_EQ(backend.Count("MOBILE_LOGIN_REQUEST"), 1);
  const Json& login = backend.Last("MOBILE_LOGIN_REQUEST")->body;
  EXPECT_EQ(login["DeviceId"].AsString(), ZentorUtils::GetDeviceId());
  EXPECT_EQ(login["AppVersion"].AsInt(), 200102);
  EXPECT_TRUE(login["FirstOpen"].AsBool());
  EXPECT_TRUE(login["AccessToken"].IsNull());
  EXPECT_EQ(login["Name"].AsString(), "MOBILE_LOGIN_REQUEST");
  EXPECT_TRUE(ZentorIO::IsLogined());
  // Z1 is the id that AcceptEverything gives in its login reply; the client has to store it as the
  // user id.
  EXPECT_EQ(PlayerDataManager::GetUserId(), "Z1");
  EXPECT_FALSE(ZentorIO::NerverConnectToServer());
}

TEST_F(BackendTest, ANewAccountTakesEverythingAndThenEachChange) {
  PlayerDataManager::SetCoin(120);
  // Only the login gets a reply of its own, one that asks for the whole save and names the
  // protected keys as type and key. Other requests go to AcceptEverything.
  backend.answer = [](const FakeBackend::Request& request) -> std::optional<std::string> {
    if (request.name != "MOBILE_LOGIN_REQUEST") return AcceptEverything(request);
    return FakeBackend::Success(Json()
                                    .Set("ZentorId", "Z1")
                                    .Set("NewlyCreated", true)
                                    .Set("UploadAll", true)
                                    .Set("AllKey", Json(Json::Array{"NotiLoginFB"}))
                                    .Set("ProtectedKey", Json(Json::Array{"INT|COIN", "INT|GEM", "BOOL|NONE"})));
  };
  Connect();
  ASSERT_EQ(backend.Count("DEVICE_UPLOAD_REQUEST"), 1);
  const Json& everything = backend.Last("DEVICE_UPLOAD_REQUEST")->body["Data"];
  // The reply listed COIN, GEM and NONE, but only the coins were set, so the upload holds that one
  // entry.
  EXPECT_EQ(everything.Dump(), R"({"2":{"Key":"COIN","Val":120}})");
  EXPECT_TRUE(UserDataServices::Instance().IsUploadAllowed());

  PlayerDataManager::SetCoin(150);
  game->RunFrames(2);
  const auto* upload = backend.Last("UPDATE_PRIVATE_DATA_V1");
  ASSERT_TRUE(upload);
  // The newest change is the last member of the upload, whatever was queued before it.
  EXPECT_EQ(upload->body["Data"].Members().back().second.Dump(), R"({"Key":"COIN","Val":150})");
  // The reply needs one more poll to arrive, and only then is the queue emptied.
  game->RunFrames(1);
  EXPECT_TRUE(UserDataServices::Instance().PrivateDataQueue().empty());
}

TEST_F(BackendTest, ServerDataReplacesTheSaveOnlyWhenAllOfItConverts) {
  PlayerDataManager::SetCoin(100);
  PlayerDataManager::SetGem(30);
  UserDataServices& sync = UserDataServices::Instance();
  const KeyList protectedKeys{"INT|COIN", "INT|GEM"};
  // A trillion does not fit a 32-bit INT, so GEM cannot be converted. COIN comes first and would
  // convert, yet it must stay at 100 too: the data is taken whole or not at all.
  DataMap spoilt{{"COIN", net::AnyJson::Of("7")}, {"GEM", net::AnyJson::Of("1000000000000")}};
  sync.HandlePrivateData(spoilt, {}, 40, protectedKeys, "test");
  game->RunFrames(1);
  EXPECT_EQ(PlayerDataManager::GetCoin(), 100);
  EXPECT_EQ(PlayerDataManager::GetGem(), 30);
  EXPECT_FALSE(WaitingCanvasNet::Instance()->isShow);

  // GEM is among the protected keys but not in this data, while FLAG is in the data but not among
  // the keys; the first is removed and the second stored.
  DataMap sound{{"COIN", net::AnyJson::Of("7")}, {"FLAG", net::AnyJson::Of("true")}};
  sync.HandlePrivateData(sound, {}, 40, protectedKeys, "test");
  EXPECT_EQ(PlayerDataManager::GetCoin(), 7);
  // A key that was listed and that the server no longer has is gone.
  EXPECT_EQ(PlayerDataManager::GetGem(), 0);
  EXPECT_TRUE(PlayerPrefsP::GetBool("FLAG"));
  EXPECT_EQ(UserDataServices::DataChangeCount(), 40);
  // Nothing is reloaded out of this scene, so nothing else would take the overlay away.
  EXPECT_FALSE(WaitingCanvasNet::Instance()->isShow);
}

TEST_F(BackendTest, NoServerMayTouchTheDevicesOwnKeys) {
  // Before a login the user id is the device's own id, which is what DEVICE_ID holds.
  const std::string deviceId = PlayerDataManager::GetUserId();
  // The key is named both in the data and in the list after it, and neither may change the stored
  // value.
  UserDataServices::Instance().HandlePrivateData({{"DEVICE_ID", net::AnyJson::String("stolen")}}, {"DEVICE_ID"}, 1, {},
                                                 "test");
  EXPECT_EQ(DevicePreferences().GetString("DEVICE_ID"), deviceId);
}

TEST_F(BackendTest, ChangesGoInTheOrderOfTheirNumbersTexts) {
  UserDataServices& sync = UserDataServices::Instance();
  ZentorIO::NerverConnectToServer(true);
  // Counting goes on from 8, so the gems get number 9 and the coins number 10. The queue is sorted
  // by text, where "10" comes before "9", and the later change therefore goes first.
  UserDataServices::DataChangeCount(8);
  PlayerDataManager::SetGem(1);
  PlayerDataManager::SetCoin(2);
  // This change is not queued: the size stays at two.
  PlayerPrefsP::SetInt("dotted.key", 5);
  ASSERT_EQ(sync.PrivateDataQueue().size(), 2u);
  EXPECT_EQ(sync.PrivateDataQueue().begin()->first, "10");

  backend.answer = [](const FakeBackend::Request& request) -> std::optional<std::string> {
    // No answer leaves the upload waiting, so that the test can change the coins in between and
    // reply by hand.
    if (request.name == "UPDATE_PRIVATE_DATA_V1") return std::nullopt;
    return AcceptEverything(request);
  };
  Connect();
  auto* upload = backend.Last("UPDATE_PRIVATE_DATA_V1");
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->body["Data"].Members().front().first, "10");
  // A change made while the upload waits stays for the next one.
  PlayerDataManager::SetCoin(3);
  // The reply clears only what that upload carried. The coins set to 3 in the meantime have an
  // entry of their own, which must remain.
  backend.Reply(*upload, FakeBackend::Success());
  game->RunFrames(1);
  ASSERT_EQ(sync.PrivateDataQueue().size(), 1u);
  EXPECT_EQ(sync.PrivateDataQueue().begin()->second.Val.text, "3");
  // A key changed again while offline is queued once, with its newest value.
  PlayerDataManager::SetCoin(4);
  ASSERT_EQ(sync.PrivateDataQueue().size(), 1u);
  EXPECT_EQ(sync.PrivateDataQueue().begin()->second.Val.text, "4");
}

TEST_F(BackendTest, AnUnansweredUploadIsSentWholeAgain) {
  backend.answer = [](const FakeBackend::Request& request) -> std::optional<std::string> {
    if (request.name == "UPDATE_PRIVATE_DATA_V1") return std::nullopt;
    return AcceptEverything(request);
  };
  Connect();
  PlayerDataManager::SetCoin(5);
  game->RunFrames(2);
  // Waits beyond the time allowed for an upload, so that the unanswered one is given up and the
  // next may start.
  game->Wait(UserDataServices::kUploadSeconds + 0.5f);
  PlayerDataManager::SetGem(6);
  game->RunFrames(2);
  // Two members: the coins of the lost upload and the gems set since. Had the first been dropped
  // when it was sent, only the gems would be here.
  EXPECT_EQ(backend.Last("UPDATE_PRIVATE_DATA_V1")->body["Data"].Members().size(), 2u);
}

TEST_F(BackendTest, KeptRequestsWaitForTheLoginInTheirKeysOrder) {
  // Nothing is connected yet, so all ten are kept, and they have to outlast the restart that
  // follows.
  for (int board = 1; board <= 10; ++board) Client().SendMessageG(Board("B" + std::to_string(board)));
  EXPECT_EQ(Client().QueuedRequestCount(), 10);
  RestartGame();
  Connect();
  game->RunFrames(25);
  // They are sent in the order of their keys as text and not in the order asked for: B10 was the
  // last one in, but it sorts between B1 and B2.
  EXPECT_THAT(BoardNames(), ElementsAre("B1", "B10", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9"));
  EXPECT_EQ(Client().QueuedRequestCount(), 0);
}

TEST_F(BackendTest, ARefusedRequestDoesNotHoldUpTheOthers) {
  backend.answer = [](const FakeBackend::Request& request) -> std::optional<std::string> {
    // A refusal is still a reply: it takes the bad request off the queue, where it would otherwise
    // be first in line again and keep the good one back.
    if (request.body["LeaderBoardName"].AsString() == "bad") return FakeBackend::Failure(3, "no such board");
    return AcceptEverything(request);
  };
  Client().SendMessageG(Board("bad"));
  Client().SendMessageG(Board("good"));
  Connect();
  game->RunFrames(6);
  EXPECT_THAT(BoardNames(), ElementsAre("bad", "good"));
  EXPECT_EQ(Client().QueuedRequestCount(), 0);
}

TEST_F(BackendTest, ARequestSentWhileLoggedInIsKeptUntilItsReply) {
  Connect();
  backend.answer = [](const FakeBackend::Request& request) -> std::optional<std::string> {
    if (request.name == "TOP_LEADERBOARD_REQUEST") return std::nullopt;
    return AcceptEverything(request);
  };
  // While logged in the request goes out within this call; no frame runs before it is counted.
  Client().SendMessageG(Board("now"));
  ASSERT_EQ(backend.Count("TOP_LEADERBOARD_REQUEST"), 1);
  // Asking for the queue again does not send what awaits its reply.
  Client().QueueRequest(true);
  Client().QueueRequest(true);
  game->RunFrames(3);
  EXPECT_EQ(backend.Count("TOP_LEADERBOARD_REQUEST"), 1);

  // The drop fails the reply that was awaited. The request must then count as kept again, and go
  // out a second time after the next login.
  backend.Drop();
  game->RunFrames(1);
  EXPECT_FALSE(ZentorIO::IsLogined());
  EXPECT_EQ(Client().QueuedRequestCount(), 1);
  backend.answer = AcceptEverything;
  Connect();
  game->RunFrames(3);
  EXPECT_EQ(backend.Count("TOP_LEADERBOARD_REQUEST"), 2);
  EXPECT_EQ(Client().QueuedRequestCount(), 0);
}

TEST_F(BackendTest, ARefusalWithoutReasonOrAReplyThatDoesNotReadIsStillAnError) {
  Connect();
  std::vector<int> codes;
  const auto failed = [&codes](const net::ZentorError& error) { codes.push_back(static_cast<int>(error.Error)); };
  // The fake works out its answer while a message is being sent, so each of the two messages gets
  // the answer set just before it, although both replies arrive later.
  backend.answer = [](const FakeBackend::Request&) -> std::optional<std::string> { return R"({"Status":0})"; };
  Client().SendMessage(Board("a"), {}, failed);
  backend.answer = [](const FakeBackend::Request&) -> std::optional<std::string> { return "<html>"; };
  Client().SendMessage(Board("b"), {}, failed);
  game->RunFrames(2);
  // A refusal that names no error and a text that is not JSON both end in the failure callback
  // with code 0; neither may be lost without a word.
  EXPECT_THAT(codes, ElementsAre(0, 0));
}

TEST_F(BackendTest, ALoginWithoutReplyFailsAsTheServerDown) {
  backend.answer = [](const FakeBackend::Request&) -> std::optional<std::string> { return std::nullopt; };
  std::vector<int> codes;
  const auto note = [&codes](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const net::ZentorException& failure) {
      codes.push_back(static_cast<int>(failure.ErrorCode()));
    }
  };
  Connect();
  // Connect has already sent a login that still waits, and this call joins it. That is why the
  // later one makes the count two and not three.
  Client().SendLoginRequest(false).Subscribe(Life(), {}, note);
  // Just past the time a login may wait for its reply, after which it fails with -1.
  game->Wait(ZentorIO::kLoginReplySeconds + 1);
  EXPECT_THAT(codes, ElementsAre(-1));
  // A later login asks again, rather than joining the lost one.
  Client().SendLoginRequest(false).Subscribe(Life(), {}, note);
  EXPECT_EQ(backend.Count("MOBILE_LOGIN_REQUEST"), 2);
}

TEST_F(BackendTest, TwoLoginsAtOnceSendOneRequest) {
  backend.answer = [](const FakeBackend::Request&) -> std::optional<std::string> { return std::nullopt; };
  Connect();
  int loggedIn = 0;
  Client().SendLoginRequest(false).Subscribe(Life(), [&loggedIn](auto) { ++loggedIn; });
  Client().SendLoginRequest(false).Subscribe(Life(), [&loggedIn](auto) { ++loggedIn; });
  // Both calls join the login that connecting had sent, so there is one request, and its single
  // reply has to reach both subscribers.
  ASSERT_EQ(backend.Count("MOBILE_LOGIN_REQUEST"), 1);
  backend.Reply(*backend.Last("MOBILE_LOGIN_REQUEST"), FakeBackend::Success(Json().Set("ZentorId", "Z2")));
  game->RunFrames(1);
  EXPECT_EQ(loggedIn, 2);
}

TEST_F(BackendTest, EachFailureOfALoginThatShowsItsWaitHasItsDialog) {
  struct Case {
    int code;
    std::string words;
  };
  // Every refusal carries the text "You are banned", but only 1002 shows it; the other two must
  // show words of the game's own. Code -1 also loses the connection, to get the failure of a
  // server that cannot be reached.
  for (const Case& failure :
       {Case{1008, "You Need Update Newer Version"}, Case{1002, "You are banned"}, Case{-1, "Maintenance"}}) {
    backend.answer = [&failure](const FakeBackend::Request& request) -> std::optional<std::string> {
      if (request.name == "MOBILE_LOGIN_REQUEST") return FakeBackend::Failure(failure.code, "You are banned");
      return AcceptEverything(request);
    };
    Connect();
    Client().SendLoginRequest(true).Subscribe(Life(), {}, [](std::exception_ptr) {});
    if (failure.code == -1) {
      backend.Drop();
      // With the connection gone, the login first waits for a new one, and its dialog comes only
      // when that wait has run out.
      game->Wait(ZentorIO::kConnectWaitSeconds + 1);
    }
    game->RunFrames(3);
    EXPECT_TRUE(game->Shows(failure.words)) << failure.code;
    EXPECT_FALSE(WaitingCanvasNet::Instance()->isShow) << failure.code;
    // A fresh game for each case, so that a dialog or a remembered ban does not carry over into
    // the next.
    RestartGame();
  }
}

TEST_F(BackendTest, WithoutANetworkTheLoginSaysSoAtOnce) {
  Service<Network>().isReachable = false;
  std::string message;
  Client().SendLoginRequest(true).Subscribe(Life(), {}, [&message](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const net::ZentorException& failure) {
      message = failure.what();
    }
  });
  // Read before any frame has run: the failure has to come during the call itself. Only the dialog
  // needs frames to appear.
  EXPECT_EQ(message, "Check internet 61&2&0");
  game->RunFrames(2);
  EXPECT_TRUE(game->Shows("Check Internet"));
}

TEST_F(BackendTest, ABanIsRememberedOnTheSameConnection) {
  backend.answer = [](const FakeBackend::Request& request) -> std::optional<std::string> {
    if (request.name == "MOBILE_LOGIN_REQUEST") return FakeBackend::Failure(1002, "banned");
    return AcceptEverything(request);
  };
  Connect();
  EXPECT_EQ(ZentorIO::GetLoginState(), ZentorIO::ELoginState::BANNED);
  Client().SendLoginRequest(false).Subscribe(Life(), {}, [](std::exception_ptr) {});
  game->RunFrames(2);
  // Still the one login that connecting sent: once banned, the client does not ask the backend
  // again on this connection.
  EXPECT_EQ(backend.Count("MOBILE_LOGIN_REQUEST"), 1);
}

TEST_F(BackendTest, AnotherDevicesLoginShowsItsNoticeOutsideBattle) {
  backend.answer = [](const FakeBackend::Request& request) -> std::optional<std::string> {
    if (request.name == "MOBILE_LOGIN_REQUEST") return FakeBackend::Failure(1003);
    return AcceptEverything(request);
  };
  // The refusal with code 1003 arrives within the frames run here, and must both set the flag and
  // open the notice.
  Connect();
  EXPECT_TRUE(Client().multi_device);
  EXPECT_TRUE(game->IsOpen("DialogBehaviour"));
}

TEST_F(BackendTest, ALoginKeepsTheNameChosenHereWhenTheAccountHasNone) {
  PlayerDataManager::SetUserName("Ana");
  // The login reply of AcceptEverything has no name in it, and that absence must not clear the one
  // set above.
  Connect();
  EXPECT_EQ(PlayerDataManager::GetUserName(), "Ana");
}

TEST_F(BackendTest, PushesReachTheSyncAndTheSettings) {
  Connect();
  backend.Push("REMOTECONFIG_RESPONSE", Json().Set("Data", Json().Set("log_client_data_handle", "0")));
  // A push with a name the client does not know, and a number where others have an object. It must
  // be passed over without holding up the data push behind it.
  backend.Push("SOMETHING_ELSE", Json().Set("Data", 1));
  backend.Push("DATA_CHANGED_RESPONSE", Json()
                                            .Set("DataVersion", 77)
                                            .Set("Message", "Your data changed")
                                            .Set("Data", Json().Set("COIN", 999))
                                            .Set("ProtectedKey", Json(Json::Array{"INT|COIN"})));
  game->RunFrames(2);
  // The pushed value 999 lands in the save, and the pushed version 77 becomes the change count
  // that later changes go on from.
  EXPECT_EQ(PlayerDataManager::GetCoin(), 999);
  EXPECT_EQ(UserDataServices::DataChangeCount(), 77);
  EXPECT_TRUE(game->Shows("Your data changed"));
}

TEST_F(BackendTest, ASocialLoginThatFailsDoesNotStopTheNextFromLinking) {
  TemporaryFolder signIn;
  // The social settings get a temporary folder before the test signs in.
  Service<SocialSettings>().folder = signIn.Path();
  Connect();
  auto& social = static_cast<LocalSocialService&>(Social());
  // Makes just the first of the two sign-ins fail. Whatever that attempt leaves behind must not
  // keep the second from sending its link request.
  social.failNextLogin = true;
  Client().fbManager().FirstLogin();
  game->Tap("btnYes");
  game->RunFrames(2);
  EXPECT_EQ(backend.Count("FB_LINK_REQUEST_V2"), 0);
  EXPECT_FALSE(Social().IsLoggedIn());

  Client().fbManager().FirstLogin();
  game->Tap("btnYes");
  game->RunFrames(2);
  ASSERT_EQ(backend.Count("FB_LINK_REQUEST_V2"), 1);
  EXPECT_TRUE(backend.Last("FB_LINK_REQUEST_V2")->body["AccessToken"].AsString().starts_with("local1.local"));
  EXPECT_TRUE(backend.Last("FB_LINK_REQUEST_V2")->body["OS"].IsNull());
}

TEST_F(BackendTest, ACancelledSocialLoginLinksNothing) {
  TemporaryFolder signIn;
  Service<SocialSettings>().folder = signIn.Path();
  Connect();
  Client().fbManager().FirstLogin();
  // The player says no in the sign-in itself, so there is no token, and the backend must not be
  // asked to link anything.
  game->Tap("btnNo");
  game->RunFrames(2);
  EXPECT_EQ(backend.Count("FB_LINK_REQUEST_V2"), 0);
  EXPECT_FALSE(Social().IsLoggedIn());
}

TEST(BackendAddress, OnlyThisMachineIsReachedInTheClear) {
  EXPECT_EQ(CheckBackendUrl("ws://127.0.0.1:2268/socket.io/"), "");
  EXPECT_EQ(CheckBackendUrl("ws://localhost:9/socket.io/"), "");
  EXPECT_EQ(CheckBackendUrl("ws://[::1]:2268/socket.io/"), "");
  EXPECT_EQ(CheckBackendUrl("wss://backend.example:443/socket.io/"), "");
  EXPECT_NE(CheckBackendUrl("ws://backend.example:2268/socket.io/"), "");
  // This host only begins like the loopback address, so a check of the first characters would let
  // it through; the host has to be compared as a whole. The line after it shows that the scheme
  // counts too: http is refused even for this machine.
  EXPECT_NE(CheckBackendUrl("ws://127.0.0.1.evil.example/socket.io/"), "");
  EXPECT_NE(CheckBackendUrl("http://127.0.0.1/"), "");
  EXPECT_NE(CheckBackendUrl("nonsense"), "");
}

}  // namespace
}  // namespace pyre
