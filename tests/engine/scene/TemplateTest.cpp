/*
 * Writes template files, builds nodes from them and checks the fields and children that result,
 * then checks the messages Content::Check gives for faulty files. Sign serves as the target: it
 * binds required and optional fields, node references and an operation that calls its offered
 * method.
 */
#include "engine/data/Content.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using testing::HasSubstr;

class Sign final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("words", words);
    fields.Optional("size", size);
    fields.Optional("post", post);
    fields.Optional("lamps", lamps);
    fields.Optional("tap", tap);
    Offer("Resize", &Sign::Resize);
  }
  // Resize is offered in Bind, so the operation's name can be checked only once binding is done.
  void Check(Fields& fields) override { tap.Check(fields); }
  void Resize(int newSize) { size = newSize; }

  std::string words;
  int size = 1;
  Ref<Node> post;
  std::vector<Ref<Node>> lamps;
  Operation tap;
};
PYRE_BEHAVIOUR_AS(Sign, "sign", "words");

using TemplateTest = EngineTest;

TEST_F(TemplateTest, BasesParametersSlotsAndRepeatsCombine) {
  WriteContent("templates/kit", R"(
templates:
  frame:
    params: {title: none, size: }
    slot: body
    sign: {words: $title, size: $size, tap: [Resize, 7]}
    children: {body: , trim: , badge: {if: $size}}
  lit:
    base: kit/frame
    params: {count: 2}
    children:
      lamp: {repeat: $count, at: ["${i * 10 - 5}", 0]}
      trim: (remove)
)");
  // Plain children go into the slot, here body, while the leading slash puts post directly under
  // the root.
  Node* node = Make(
      "{use: kit/lit, with: {title: Inn, count: 3}, sign: {lamps: lamp*}, children: {/post: , lamp1: {angle: 90}}}");
  const Sign& sign = *node->Get<Sign>();
  EXPECT_EQ(sign.words, "Inn");
  EXPECT_EQ(sign.post->Parent(), node);
  ASSERT_EQ(sign.lamps.size(), 3u);
  EXPECT_EQ(sign.lamps[2]->Describe(), "root/body/lamp2");
  // The repeat index starts at 0, so the lamps stand at -5, 5 and 15.
  EXPECT_EQ(sign.lamps[2]->LocalPosition().x, 15);
  EXPECT_EQ(sign.lamps[1]->LocalAngle(), 90);
  // The derived template removes trim, and badge is left out because size was given no value.
  EXPECT_FALSE(node->Find("trim") || node->Find("badge"));

  const Sign& copy = *node->Clone(nullptr)->Get<Sign>();
  // The clone's operation must act on the clone: its size becomes 7 while the original keeps the
  // default of 1.
  copy.tap.Call(*copy.post);
  EXPECT_EQ(copy.size, 7);
  EXPECT_EQ(sign.size, 1);
}

TEST_F(TemplateTest, EachFaultNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"sing: hello", "unknown key 'sing'"},
      {"sign: {words: a, sise: 2}", "unknown key 'sise'"},
      {"sign: {size: 2}", "'words' is missing"},
      {"sign: {words: a, size: big}", "expected a whole number"},
      {"sign: {words: a, post: nowhere}", "no node 'nowhere'"},
      {"sign: {words: a, tap: Ring}", "offers 'Ring'"},
      {"sign: $what", "no parameter 'what'"},
      {"base: nothing", "no template 'nothing'"},
      {"base: broken", "built on itself"},
      {"name: again", "given twice"},
      {"at: [1, 2", ""},
  };
  for (const auto& [line, message] : cases) {
    WriteContent("templates/broken", std::string("name: broken\n") + line);
    EXPECT_THAT(Content::Check(),
                testing::Contains(testing::AllOf(HasSubstr("content/templates/broken.yaml:2"), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace pyre
