#include "engine/data/Content.h"

#include <filesystem>
#include <fstream>

#include "support/EngineTest.h"

namespace pyre {
namespace {

using ContentTest = EngineTest;

int ThreadCount() {
  const auto threads = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<int>(std::distance(begin(threads), end(threads)));
}

TEST_F(ContentTest, NothingIsParsedAheadOnceTheGameHasEnded) {
  // Enough to keep the parser busy well past the end of the run, in words that no other test has had parsed.
  constexpr int kFiles = 60;
  constexpr int kLinesEach = 4000;
  WriteContent("tables/ahead-0", "");
  for (int file = 0; file < kFiles; ++file) {
    std::ofstream text(config.contentDir / fmt::format("tables/ahead-{}.yaml", file));
    for (int line = 0; line < kLinesEach; ++line)
      text << fmt::format("key{}: [{}, {}, text {}]\n", line, file, line, folder.string());
  }
  const int before = ThreadCount();
  Content::ParseAhead({"tables"});
  engine.reset();
  EXPECT_EQ(ThreadCount(), before);
  engine.emplace(config);
}

}  // namespace
}  // namespace pyre
