/*
 * Pushes values, errors and clock time through stream operators and compares the exact sequence
 * heard. Record turns each value, error and end into a string in one shared list, so order and
 * absence are checked together.
 */
#include "engine/scene/Stream.h"

#include "support/EngineTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;

class StreamTest : public EngineTest {
 protected:
  Subscription Record(const Stream<int>& stream, Life life = {}) {
    return stream.Subscribe(
        life, [this](int value) { heard.push_back(std::to_string(value)); },
        [this](std::exception_ptr) { heard.push_back("error"); }, [this] { heard.push_back("done"); });
  }

  Subject<int> subject;
  std::vector<std::string> heard;
};

TEST_F(StreamTest, FirstMatchEndsTheStreamAndItsTimeOut) {
  Record(subject.Filter([](int value) { return value > 1; }).First().Timeout(1));
  for (int value : {1, 2, 3}) subject.Next(value);
  // Runs past the one second limit: had First not ended the time-out too, an "error" would follow.
  RunSeconds(2);
  EXPECT_THAT(heard, ElementsAre("2", "done"));
}

TEST_F(StreamTest, TimesOutInRealTimeAndDropsALateValue) {
  Time::SetScale(0);
  Record(subject.Timeout(1));
  RunSeconds(1.1f);
  subject.Next(1);
  EXPECT_THAT(heard, ElementsAre("error"));
}

TEST_F(StreamTest, ABurstIsDeliveredOnceAFrameLater) {
  Record(subject.DebounceFrame());
  for (int value : {1, 2, 3}) subject.Next(value);
  EXPECT_TRUE(heard.empty());
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("3"));
}

TEST_F(StreamTest, EndsWithItsOwnerAndTellsLateSubscribersOfAnError) {
  Node* owner = Make("{}");
  Record(subject, owner);
  // One subscription ends with its owner and one by hand, so only the subscriber that comes after
  // the failure hears it.
  Record(subject).Dispose();
  owner->Destroy();
  subject.Next(1);
  subject.Fail(std::make_exception_ptr(GameError("lost")));
  Record(subject);
  // With no error handler given, the error goes to the engine's log, which TakeErrors reads.
  subject.Subscribe({}, {});
  EXPECT_THAT(heard, ElementsAre("error"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("lost")));
}

}  // namespace
}  // namespace pyre
