/*
 * Keeps one record for each template path asked for and builds node trees from it in stages.
 * Find() fetches the written source, Description() expands it on first use, and Build() makes a
 * new tree from that expansion for each instance and once for the prototype. The Instantiate
 * methods change the tree between Build() and NodeBuilder::Place(), because hooks run once it is
 * placed. Operations are looked up by name from a node upwards, both to call them and to check
 * them.
 */
#include "engine/scene/Template.h"

#include "engine/data/Content.h"
#include "engine/scene/Forecast.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/TemplateSource.h"

namespace pyre {

struct Template::Record {
  // Goes through a temporary handle, so the first build also fills `description`. The root is
  // named after the last step of the path: `ui/buttons/red` gives `red`. A path with no slash is
  // used whole, as npos + 1 is 0.
  std::unique_ptr<Node> Build() {
    return NodeBuilder::Build(Template(this).Description(), path.substr(path.rfind('/') + 1));
  }

  std::string path;
  Data source;
  Data description;
  std::unique_ptr<Node> prototype;
};

/// The templates asked for so far; null for a path that has none.
struct Template::Library {
  Library() {
    // Prototypes are trees of nodes, so they are let go in the shutdown phase. The records
    // themselves stay, and so do the handles that point at them.
    Engine::Current().OnPhase(Phase::Shutdown, [this] {
      for (auto& [path, record] : records) {
        if (record) record->prototype.reset();
      }
    });
  }

  std::unordered_map<std::string, std::unique_ptr<Record>> records;
};

namespace {

// The nearest node wins, and within a node the first behaviour in its list that offers the name.
const std::function<void(int)>* FindOffered(const Node& from, std::string_view name) {
  for (const Node* node = &from; node; node = node->Parent()) {
    for (const auto& behaviour : node->Behaviours()) {
      if (const auto* operation = behaviour->FindOperation(name)) return operation;
    }
  }
  return nullptr;
}

PYRE_CONTENT_CHECK(Templates) {
  for (const std::string& file : Content::List("templates")) {
    faults.Try([&] {
      for (const std::string& path : TemplateSource::ListIn(file)) {
        faults.Try([&] { Template::Load(path).Prototype(); });
      }
    });
  }
}

}  // namespace

Template Template::Find(const std::string& path) {
  auto& records = Service<Library>().records;
  if (!records.contains(path)) {
    const auto source = TemplateSource::Find(path);
    // A path with no template is remembered as null, so it is looked up once. The records sit
    // behind unique_ptr, so the bare pointer in a handle still holds when the map grows.
    records[path] = source ? std::make_unique<Record>(Record{path, *source, {}, nullptr}) : nullptr;
  }
  return Template(records[path].get());
}

Template Template::Load(const std::string& path) {
  const Template found = Find(path);
  if (!found) throw GameError("there is no template '" + path + "'");
  return found;
}

std::vector<std::string> Template::List(const std::string& prefix) {
  const std::string wanted = "templates/" + prefix;
  std::vector<std::string> paths;
  for (const std::string& file : Content::List("templates")) {
    // Either may be the longer one. The prefix `ui/buttons/re` has to open the file
    // `templates/ui/buttons`, which may hold `red` among its `templates`; the exact test on each
    // path comes below.
    if (!file.starts_with(wanted) && !wanted.starts_with(file)) continue;
    for (const std::string& path : TemplateSource::ListIn(file)) {
      if (path.starts_with(prefix)) paths.push_back(path);
    }
  }
  std::ranges::sort(paths);
  return paths;
}

Template::Record& Template::Checked() const {
  if (!record) throw GameError("used an empty Template");
  return *record;
}

const std::string& Template::Path() const { return Checked().path; }

const Data& Template::Description() const {
  // Checked() throws on an empty handle, so `record` can be followed from here on.
  if (Checked().description.IsNull()) record->description = TemplateSource::Expand(record->source);
  return record->description;
}

const Node& Template::Prototype() const {
  if (!Checked().prototype) record->prototype = record->Build();
  return *record->prototype;
}

Node* Template::Instantiate(Node* parent) const { return NodeBuilder::Place(Checked().Build(), parent); }

Node* Template::Instantiate(Vec2 position, Node* parent) const {
  auto tree = Checked().Build();
  // The root's position is relative to its parent, so a world position is first taken back through
  // the parent's transform.
  tree->SetLocalPosition(parent ? parent->World().Inverse().Point(position) : position);
  return NodeBuilder::Place(std::move(tree), parent);
}

Node* Template::InstantiateInactive(Node* parent) const {
  auto tree = Checked().Build();
  tree->SetActive(false);
  return NodeBuilder::Place(std::move(tree), parent);
}

void ReadValue(const Data& path, Template& value, Fields& fields) {
  value = Template::Find(path.Text());
  if (!value) path.Fail("there is no template '" + path.Text() + "'");
  if (fields.GetNode()) Service<Forecast>().Add(value);
}

Node* Instantiate(const Data& tree, Node* parent) {
  return NodeBuilder::Place(NodeBuilder::Build(TemplateSource::Expand(tree), "root"), parent);
}

void Operation::Call(const Node& from) const {
  if (name.empty()) return;
  const auto* operation = FindOffered(from, name);
  if (!operation) throw GameError("nothing at or above " + from.Describe() + " offers '" + name + "'");
  (*operation)(argument);
}

void Operation::Check(const Fields& fields) const {
  if (!name.empty() && !FindOffered(*fields.GetNode(), name)) fields.Fail("no behaviour offers '" + name + "'");
}

void ReadValue(const Data& data, Operation& value, Fields&) {
  if (data.IsScalar()) {
    value = {data.Text(), 0};
    return;
  }
  const auto [name, argument] = Read<std::array<Data, 2>>(data);
  value = {name.Text(), Read<int>(argument)};
}

}  // namespace pyre
