// pyrelune-backend: the game's account backend. It serves one port; the bind is its lock, so a second one started
// beside it finds the port taken and leaves quietly.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <csignal>

#include "server/Backend.h"
#include "server/Store.h"
#include "server/handlers/Accounts.h"

namespace {

// Turns the command line into options, opens the SQLite or PostgreSQL store, migrates it, writes
// the requested roles into it and only then starts serving. The signal handler and the serving
// loop share one flag, which Run receives. An ordinary stop or a port already taken exits with 0;
// a failed start, an unknown account or an exception caught here exits with 1.
std::atomic<bool> interrupted = false;

// Does no more than set the atomic, because very little else is allowed inside a signal handler.
void Interrupt(int) { interrupted = true; }

// A PostgreSQL connection string wins over the folder, which is then not even created. Errors
// thrown here reach the catch in main, since the call sits inside its try.
std::unique_ptr<backend::Store> OpenStore(const backend::BackendOptions& options) {
  if (!options.postgres.empty()) return backend::OpenPostgresStore(options.postgres);
  std::filesystem::create_directories(options.dir);
  return backend::OpenSqliteStore((options.dir / "backend.db").string());
}

/// The roles that the operator gives on the command line, kept in the store; an account it does not know is an error.
bool GiveRoles(backend::Store& store, const std::vector<std::string>& testers,
               const std::vector<std::string>& players) {
  namespace accounts = backend::accounts;
  // Testers go first, so an id given to both options ends as a player.
  for (const auto& [ids, role] :
       {std::pair{&testers, net::UserRole::Tester}, std::pair{&players, net::UserRole::Player}})
    for (const std::string& id : *ids) {
      // Stops at the first unknown id, while roles set before it stay: with testers A and X, where
      // X is unknown, A is already a tester when this returns false.
      if (!accounts::FindAccount(store, id)) {
        fmt::print(stderr, "pyrelune-backend: no account {}\n", id);
        return false;
      }
      accounts::SetRole(store, id, role);
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  backend::BackendOptions options;
  // Set before the options are declared, because capture_default_str copies the value held at that
  // moment into the help text.
  options.dir = backend::DefaultBackendDir();
  CLI::App app("pyrelune-backend: accounts and cloud saves for Pyrelune");
  app.add_option("--port", options.port, "The port to serve; 0 takes a free one")->check(CLI::Range(0, 65535));
  app.add_option("--address", options.address, "The address to listen on")->capture_default_str();
  app.add_option("--dir", options.dir, "Keep the embedded store here")->type_name("DIR")->capture_default_str();
  app.add_option("--pictures", options.pictures, "Serve the flags and avatars of this folder")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--public-url", options.publicUrl, "How players reach this backend over HTTP, for its pictures")
      ->type_name("URL");
  app.add_option("--postgres", options.postgres, "Keep the store in this PostgreSQL database instead")
      ->type_name("CONNINFO");
  app.add_option("--idle-exit", options.idleExitMinutes, "Stop after this many minutes with no client")
      ->type_name("MINUTES")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--pvp-start-rating", options.pvpStartRating, "The PvP rating of a player new to the season")
      ->check(CLI::Range(0, 100000))
      ->capture_default_str();
  std::vector<std::string> testers, players;
  app.add_option("--tester", testers, "Make this account a tester's: the game then opens its tester tools for it")
      ->type_name("ACCOUNT");
  app.add_option("--player", players, "Make this account a player's again")->type_name("ACCOUNT");
  app.add_option("--threads", options.threads, "Network threads, for many players")->check(CLI::Range(1, 256));
  // An empty group keeps an option out of the help, though it still parses.
  app.add_option("--ping-interval-ms", options.pingIntervalMs, "How often to ping each client")
      ->check(CLI::PositiveNumber)
      ->group("");
  app.add_option("--ping-timeout-ms", options.pingTimeoutMs, "How long a client may take to answer a ping")
      ->check(CLI::PositiveNumber)
      ->group("");
  // Returns from main on a bad argument or on --help, before any store is opened.
  CLI11_PARSE(app, argc, argv);

  std::signal(SIGINT, Interrupt);
  std::signal(SIGTERM, Interrupt);
  // Without this, writing to a connection the other side has closed could kill the process instead
  // of returning an error.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    backend::Backend server(options, OpenStore(options));
    server.GetStore().Migrate();
    if (!GiveRoles(server.GetStore(), testers, players)) return 1;
    std::string error;
    // The store is migrated and the roles are written by now, so they hold even when the port
    // turns out to be taken.
    if (!server.Start(error)) {
      if (server.AddressInUse()) {
        fmt::print("pyrelune-backend: port {} is served already; leaving it to that one\n", options.port);
        return 0;
      }
      fmt::print(stderr, "pyrelune-backend: {}\n", error);
      return 1;
    }
    // Asks the server for the port, since with --port 0 the option still reads 0.
    fmt::print("pyrelune-backend listening on {}:{}\n", options.address, server.Port());
    // Output to a pipe or file is buffered, so a process waiting for this line would otherwise not
    // see it yet.
    std::fflush(stdout);
    server.Run(interrupted);
    fmt::print("pyrelune-backend stopping\n");
  } catch (const std::exception& error) {
    fmt::print(stderr, "pyrelune-backend: {}\n", error.what());
    return 1;
  }
  return 0;
}
