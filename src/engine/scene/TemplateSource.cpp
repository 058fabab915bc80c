/*
 * Finds templates as they are written and expands them into plain trees. Find() and ListIn() read
 * through a shared cache of files, while Expand() runs a new Expander over one source. The
 * Expander settles a template's parameters, then builds each node in layers: what it inherits, its
 * base, its own keys, and then its children, which go through the same steps. Data values are not
 * changed in place; each step returns an edited copy.
 */
#include "engine/scene/TemplateSource.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/data/Content.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Parameters.h"

namespace pyre {
namespace {

constexpr std::string_view kFolder = "templates/";
constexpr int kMaxBaseDepth = 40;
constexpr std::array<std::string_view, 9> kDirectives = {"base", "use", "with",     "params",  "repeat",
                                                         "as",   "if",  "abstract", "children"};

struct SourceFiles {
  // A missing file is cached as nullopt, so it is looked for once. The reference returned stays
  // valid while other files are loaded, because an unordered_map does not move its elements when
  // it grows.
  const std::optional<Data>& Load(const std::string& path) {
    if (!files.contains(path)) {
      const std::string file = std::string(kFolder) + path;
      files[path] = Content::Exists(file) ? std::optional(Content::Load(file)) : std::nullopt;
    }
    return files[path];
  }

  std::unordered_map<std::string, std::optional<Data>> files;
};

Data ValueOf(const Data& map, std::string_view key) { return map.Find(key) ? *map.Find(key) : Data(); }

bool IsAbstract(const Data& source) { return source.Find("abstract") && source.Find("abstract")->Bool(); }

/// Applies `change` to the child at `path`, which is nothing yet when the last step is new.
Data EditChild(const Data& node, const std::string& path, const Data& where, const std::function<Data(Data)>& change) {
  // Takes one step of the path and recurses for the rest, rebuilding each node on the way back up.
  // For `a/b`, the copy of `b` goes into a copy of `a`, and that into a copy of `node`. Steps that
  // do not exist yet are created.
  const auto slash = path.find('/');
  const std::string name = path.substr(0, slash);
  const Data children = ValueOf(node, "children");
  const Data child = ValueOf(children, name);
  const Data edited =
      slash == std::string::npos ? change(child) : EditChild(child, path.substr(slash + 1), where, change);
  // A node created on the way has no place of its own and takes that of `where`.
  const Data& place = node.IsNull() ? where : node;
  // A removal marker takes the child out here and does not end up in the finished tree.
  return place.WithEntries(node.Entries())
      .With("children", edited.IsRemoval() ? children.Without(name) : children.With(name, edited));
}

class Expander {
 public:
  /// `arguments` are a `with`; those that the template does not declare go on to its base.
  Data ExpandTemplate(const Data& source, const Data& arguments) {
    Parameters parameters;
    Data passedOn = arguments;
    const Data declared = ValueOf(source, "params");
    for (const auto& [name, fallback] : declared.Entries()) {
      // Defaults are filled with the parameters set so far, so one may refer to those declared
      // above it. Arguments came in filled already by the template that passed them.
      parameters.Set(name, arguments.Find(name) ? *arguments.Find(name) : parameters.Fill(fallback));
      passedOn = passedOn.Without(name);
    }
    return ExpandNode(source, parameters, Data(), passedOn);
  }

 private:
  /// `inherited` is what the base template has for this node already.
  Data ExpandNode(const Data& source, const Parameters& parameters, const Data& inherited, const Data& passedOn = {}) {
    Data node = inherited.IsNull() ? source.WithEntries({}) : inherited;
    // The order decides who wins: the base goes over what was inherited, and the node's own keys
    // go over the base.
    node = node.MergedWith(ExpandBase(source, parameters, passedOn));
    // The node's own `slot` is held back until its children are in, because they belong in the
    // slot of its base. The new slot is for templates built on this one.
    node = node.MergedWith(OwnKeys(source, parameters).Without("slot"));
    const Data children = ValueOf(source, "children");
    for (const auto& [key, child] : children.Entries()) node = AddRepeats(node, key, child, parameters);
    return source.Find("slot") ? node.With("slot", *source.Find("slot")) : node;
  }

  Data ExpandBase(const Data& source, const Parameters& parameters, const Data& passedOn) {
    Data arguments = parameters.Fill(ValueOf(source, "with"));
    // Arguments handed down from outside replace those of the same name in this node's `with`.
    for (const auto& [name, value] : passedOn.Entries()) arguments = arguments.With(name, value);

    const Data path = parameters.Fill(ValueOf(source, source.Find("use") ? "use" : "base"));
    if (path.IsNull()) {
      // With no base left to declare them, leftover arguments match no parameter, so a misspelt
      // name is reported here.
      for (const auto& [name, value] : arguments.Entries()) value.Fail("there is no parameter '" + name + "'");
      return source.WithEntries({});
    }
    const auto base = TemplateSource::Find(path.Text());
    if (!base) path.Fail("there is no template '" + path.Text() + "'");
    // Counts the bases being expanded inside one another, through children as well, so a template
    // that uses itself further down is caught too. The 41st level fails. A failure leaves `depth`
    // raised, which does no harm as each Expand() has its own Expander.
    if (++depth > kMaxBaseDepth) path.Fail("'" + path.Text() + "' is built on itself");
    const Data expanded = ExpandTemplate(*base, arguments);
    --depth;
    return expanded;
  }

  static Data OwnKeys(const Data& source, const Parameters& parameters) {
    Data::Map own;
    for (const auto& entry : source.Entries()) {
      if (std::ranges::find(kDirectives, entry.first) == kDirectives.end()) own.push_back(entry);
    }
    own = parameters.Fill(source.WithEntries(std::move(own))).Entries();
    for (auto& [key, value] : own) {
      if (NodeBuilder::IsBehaviourKey(key) && !value.IsRemoval()) value = AsFields(key, value);
    }
    return source.WithEntries(std::move(own));
  }

  static Data AsFields(const std::string& key, const Data& value) {
    const std::string shorthand(NodeBuilder::ShorthandOf(key));
    // A bare value stands for the behaviour's shorthand field: with the shorthand `click`, the
    // value `OnClickPlay` becomes `{click: OnClickPlay}`.
    if (value.IsMap() || value.IsNull() || shorthand.empty()) return value.WithEntries(value.Entries());
    return value.WithEntries({{shorthand, value}});
  }

  Data AddRepeats(Data node, const std::string& key, const Data& child, const Parameters& parameters) {
    if (child.IsRemoval() || !child.Find("repeat")) return AddChild(node, key, child, parameters);

    const Data repeat = parameters.Fill(*child.Find("repeat"));
    const std::string counter = child.Find("as") ? child.Find("as")->Text() : "i";
    // Without a parameter in its key, each turn would edit the same child. So `star` with `repeat:
    // 3` becomes `star${i}` and yields `star0`, `star1` and `star2`.
    const std::string name = key.find('$') == std::string::npos ? key + "${" + counter + "}" : key;
    const auto count = repeat.IsScalar() ? repeat.Integer() : std::ssize(repeat.Items());
    for (long long index = 0; index < count; ++index) {
      // Each turn starts from the outer parameters, so the fields of one list item do not leak
      // into the next.
      Parameters turn = parameters;
      turn.Set(counter, repeat.WithText(std::to_string(index)));
      if (repeat.IsList()) SetItem(turn, repeat.Items()[index]);
      node = AddChild(node, name, child, turn);
    }
    return node;
  }

  // The entries of a map item become parameters as well: `{cost: 5}` can be read through `item` or
  // directly as `cost`. They are set last, so they hide outer parameters of the same name.
  static void SetItem(Parameters& parameters, const Data& item) {
    parameters.Set("item", item);
    if (!item.IsMap()) return;
    for (const auto& [name, value] : item.Entries()) parameters.Set(name, value);
  }

  Data AddChild(const Data& node, const std::string& key, const Data& child, const Parameters& parameters) {
    // The condition is tested on each turn of a repeat, so it may depend on the counter or the
    // item.
    if (!child.IsRemoval() && !IsWanted(child, parameters)) return node;
    const std::string path = PathOf(node, parameters.Fill(child.WithText(key)).Text());
    return EditChild(node, path, child, [&](const Data& inherited) {
      if (child.IsRemoval() && inherited.IsNull()) child.Fail("there is no child '" + path + "' to remove");
      return child.IsRemoval() ? child : ExpandNode(child, parameters, inherited);
    });
  }

  static bool IsWanted(const Data& child, const Parameters& parameters) {
    if (!child.Find("if")) return true;
    const Data condition = parameters.Fill(*child.Find("if"));
    // Null, `false` and `0` leave the child out; any other value keeps it, even an empty text.
    return !condition.IsNull() && !(condition.IsScalar() && (condition.Text() == "false" || condition.Text() == "0"));
  }

  /// A child that the base does not have goes into the base's `slot`, unless its key starts with a slash.
  static std::string PathOf(const Data& node, const std::string& key) {
    if (key.starts_with('/')) return key.substr(1);
    const Data* slot = node.Find("slot");
    // The first step of the key decides. With the slot `Panel/Content`, a new `Title` goes to
    // `Panel/Content/Title`, but `Header/Icon` stays as it is when there is a `Header` already.
    const bool inherited = ValueOf(node, "children").Find(key.substr(0, key.find('/'))) != nullptr;
    return slot && !inherited ? slot->Text() + "/" + key : key;
  }

  int depth = 0;
};

}  // namespace

std::optional<Data> TemplateSource::Find(const std::string& path) {
  SourceFiles& files = Service<SourceFiles>();
  // For `ui/red`, the file `templates/ui/red` comes first, unless it is a collection with
  // `templates` of its own. After that, the entry `red` in the file `templates/ui` is tried.
  if (const auto& own = files.Load(path); own && !own->Find("templates")) return own;

  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  const auto& shared = files.Load(path.substr(0, slash));
  const Data* all = shared ? shared->Find("templates") : nullptr;
  const Data* source = all ? all->Find(path.substr(slash + 1)) : nullptr;
  return source ? std::optional(*source) : std::nullopt;
}

std::vector<std::string> TemplateSource::ListIn(const std::string& file) {
  // `file` must begin with kFolder, and value() throws if it does not exist.
  const std::string path = file.substr(kFolder.size());
  const Data source = Service<SourceFiles>().Load(path).value();
  if (!source.Find("templates")) return IsAbstract(source) ? std::vector<std::string>{} : std::vector{path};

  std::vector<std::string> paths;
  for (const auto& [name, each] : source.Find("templates")->Entries()) {
    if (!IsAbstract(each)) paths.push_back(path + "/" + name);
  }
  return paths;
}

Data TemplateSource::Expand(const Data& source) { return Expander().ExpandTemplate(source, Data()); }

}  // namespace pyre
