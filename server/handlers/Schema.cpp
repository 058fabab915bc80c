#include "server/Store.h"

// The accounts and their saved values. Each value keeps its store ("protected" or "cloud") and its type, so that a
// second device gets back exactly what the first one had.
namespace backend {
namespace {

const SchemaStep kAccounts(
    100,
    {"CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '', "
     "avatar_url TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '', social_id TEXT, "
     "data_version BIGINT NOT NULL DEFAULT 0, has_copy BIGINT NOT NULL DEFAULT 0, created TEXT NOT NULL)",
     "CREATE TABLE IF NOT EXISTS devices (device_id TEXT PRIMARY KEY, account_id TEXT NOT NULL, "
     "push_token TEXT NOT NULL DEFAULT '', last_login TEXT)",
     "CREATE INDEX IF NOT EXISTS devices_by_account ON devices (account_id)",
     "CREATE TABLE IF NOT EXISTS socials (social_id TEXT PRIMARY KEY, secret_digest TEXT NOT NULL, account_id TEXT NOT "
     "NULL)",
     "CREATE TABLE IF NOT EXISTS saved_values (account_id TEXT NOT NULL, name TEXT NOT NULL, store TEXT NOT NULL, "
     "type TEXT NOT NULL, int_value BIGINT, real_value DOUBLE PRECISION, text_value TEXT, "
     "change_number BIGINT NOT NULL, PRIMARY KEY (account_id, name))",
     "CREATE TABLE IF NOT EXISTS player_events (account_id TEXT NOT NULL, event_id TEXT NOT NULL, name TEXT NOT NULL, "
     "data TEXT NOT NULL, PRIMARY KEY (account_id, event_id))",
     "CREATE TABLE IF NOT EXISTS client_logs (account_id TEXT NOT NULL, at TEXT NOT NULL, reason TEXT NOT NULL, "
     "action TEXT NOT NULL, note TEXT NOT NULL)",
     "CREATE TABLE IF NOT EXISTS scores (account_id TEXT NOT NULL, name TEXT NOT NULL, value BIGINT NOT NULL, "
     "PRIMARY KEY (account_id, name))",
     "CREATE TABLE IF NOT EXISTS remote_config (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
     // Refusals that an operator or a test switches on, for one device or for all ("*"): "ban",
     // "other_device" and "update_required".
     "CREATE TABLE IF NOT EXISTS stand_ins (device_id TEXT NOT NULL, kind TEXT NOT NULL, message TEXT NOT NULL DEFAULT "
     "'', "
     "clear_data BIGINT NOT NULL DEFAULT 0, PRIMARY KEY (device_id, kind))"});

// The role of an account, for the few that are not a player's: a tester's opens the game's tester tools. Only an
// operator sets one (pyrelune-backend --tester); nothing a client sends reaches this table.
const SchemaStep kRoles(
    140, {"CREATE TABLE IF NOT EXISTS account_roles (account_id TEXT PRIMARY KEY, role BIGINT NOT NULL)"});

}  // namespace
}  // namespace backend
