/*
 * Links the logged-in account to a social sign-in, or moves the device to the account that already
 * has that sign-in. ReadToken splits the token and Digest turns its secret into the form that is
 * stored and compared. Inside one transaction the link handler then settles on a first link, a
 * repeated login or joining the other account. The session changes account only after the
 * transaction has ended without a refusal. Google sign-ins are turned down in every case.
 */
#include <openssl/evp.h>

#include <regex>

#include "net/messages/KeyCatalogue.h"
#include "server/Backend.h"
#include "server/handlers/Accounts.h"

namespace backend {
namespace {

using namespace accounts;

constexpr int kAlreadyLinked = 1004;

/// The parts of a sign-in token of this machine's own: "local1.<user>.<secret>".
struct SocialToken {
  std::string userId;
  std::string secret;
};

std::optional<SocialToken> ReadToken(const std::string& token) {
  // The pattern is static so that it is compiled once. regex_match must fit the whole token, so
  // text before or after the three parts makes it fail.
  static const std::regex kShape(R"(local1\.([a-z0-9]{1,40})\.([0-9a-f]{32,64}))");
  std::smatch parts;
  if (!std::regex_match(token, parts, kShape)) return std::nullopt;
  return SocialToken{parts[1].str(), parts[2].str()};
}

/// The secret is kept only as its digest.
std::string Digest(const std::string& secret) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  for (unsigned int index = 0; index < length; ++index) {
    // The high half of the byte goes first: 0x3f becomes "3", then "f". SHA-256 has 32 bytes, so
    // the result is 64 characters.
    hex.push_back("0123456789abcdef"[digest[index] >> 4]);
    hex.push_back("0123456789abcdef"[digest[index] & 15]);
  }
  return hex;
}

void Fill(net::LinkResponse& reply, const Account& account) {
  reply.ZentorId = account.id;
  reply.DisplayName = account.displayName;
  reply.AvatarUrl = account.avatarUrl;
  reply.FacebookId = account.socialId;
  reply.DataVersion = static_cast<std::int32_t>(account.dataVersion);
}

const RegisterMessage kLink("FB_LINK_REQUEST_V2", [](Backend& backend, const Request& request) -> Reply {
  const auto current = LoggedInAccount(backend, request);
  if (!current) return NotLoggedIn();
  const auto link = ReadBody<net::FBLinkRequest>(request);
  const auto token = ReadToken(link.AccessToken);
  if (!token) return Reply::Failure(kErrorUnknown, "the sign-in is not one that this backend knows");
  const std::string device = LoggedInDevice(backend, request);
  Store& store = backend.GetStore();
  // A return inside the transaction's callback only leaves the callback, so a refusal is carried
  // out through this variable. Both refusals are set before the first write, so there is nothing
  // to undo.
  std::optional<Reply> refusal;
  net::LinkResponse reply;
  std::string nowLoggedIn = *current;
  store.Transaction([&] {
    const Rows linked =
        store.Query("SELECT secret_digest, account_id FROM socials WHERE social_id = ?", {token->userId});
    Account account = *FindAccount(store, *current);
    // The secret is checked before the branches below, since one of them hands over the linked
    // account and its saved values.
    if (!linked.empty() && linked[0].Text(0) != Digest(token->secret)) {
      refusal = Reply::Failure(kErrorUnknown, "the sign-in does not match the one linked");
      return;
    }
    if (linked.empty()) {
      // An account holds one sign-in, so a second, different one is refused.
      if (!account.socialId.empty() && account.socialId != token->userId) {
        refusal = Reply::Failure(kAlreadyLinked, "this account is linked to another sign-in");
        return;
      }
      store.Query("INSERT INTO socials (social_id, secret_digest, account_id) VALUES (?, ?, ?)",
                  {token->userId, Digest(token->secret), account.id});
      store.Query("UPDATE accounts SET social_id = ? WHERE id = ?", {token->userId, account.id});
      // The local record is changed along with the row, because Fill builds the reply from it.
      account.socialId = token->userId;
      reply.LinkType = net::LinkFBType::FirstLink;
    } else if (linked[0].Text(1) == account.id) {
      reply.LinkType = net::LinkFBType::ReLogin;
    } else {
      // This device joins the account of that sign-in, and takes its saved game.
      account = *FindAccount(store, linked[0].Text(1));
      if (!device.empty()) AttachDevice(store, device, account.id);
      reply.LinkType = net::LinkFBType::LinkNewDevice;
      // The values are those of the joined account. What the device's former account had saved
      // stays there and is not merged.
      SavedCopy copy = ReadCopy(store, account.id);
      reply.Data = std::move(copy.data);
      reply.AllKey = std::move(copy.allKey);
      reply.ProtectedKey = std::move(copy.protectedKey);
      nowLoggedIn = account.id;
    }
    // Data is set only when another account was joined, so a joining device is not asked to upload
    // its own game over that account, even if no whole copy is marked there.
    if (!account.hasCopy && !reply.Data) {
      reply.UploadAll = true;
      reply.AllKey = net::KeyCatalogue::AllKey();
      reply.ProtectedKey = net::KeyCatalogue::ProtectedKey();
    }
    // This comes last because account may have become the joined one by now.
    Fill(reply, account);
  });
  if (refusal) return *refusal;
  backend.WithSession(request.connection, [&nowLoggedIn](Session& session) { session.account = nowLoggedIn; });
  return Reply::Success(net::ToJsonText(reply));
});

// An id of another service that nothing here can check would let anyone take any account.
const RegisterMessage kGoogle("GOOGLE_LOGIN_REQUEST", [](Backend&, const Request&) {
  return Reply::Failure(kErrorUnknown, "this backend has no such sign-in");
});

}  // namespace
}  // namespace backend
