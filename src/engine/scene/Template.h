#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

/// A tree of nodes and behaviours in content/templates/, named by its resource path. See docs/content.md.
/// A light handle; two of one path are equal.
class Template {
 public:
  Template() = default;
  /// Throws when there is no such template.
  static Template Load(const std::string& path);
  /// An empty handle when there is none.
  static Template Find(const std::string& path);
  /// The paths that start with `prefix`, sorted, but for abstract templates.
  static std::vector<std::string> List(const std::string& prefix);

  explicit operator bool() const { return record != nullptr; }
  auto operator<=>(const Template&) const = default;
  const std::string& Path() const;

  /// A new instance under `parent`, or at the top of the scene, with its authored local pose.
  /// Its create and enable hooks run inside the call.
  Node* Instantiate(Node* parent = nullptr) const;
  /// The same, placed at a world position before any hook runs.
  Node* Instantiate(Vec2 position, Node* parent = nullptr) const;
  /// The same, switched off, so that no hook has run yet.
  Node* InstantiateInactive(Node* parent = nullptr) const;
  /// A new instance's root behaviour of that class; throws when it has none.
  template <class T>
  T* Instantiate(Node* parent = nullptr) const {
    return detail::Pick<T>(*Instantiate(parent), Description());
  }

  /// One shared instance outside the scene, for reading the template's fields. No hook ever runs on it.
  const Node& Prototype() const;
  /// The tree with every base, parameter and repeat worked out.
  const Data& Description() const;

 private:
  struct Record;
  struct Library;

  explicit Template(Record* found) : record(found) {}
  Record& Checked() const;

  Record* record = nullptr;
};

/// A resource path, which must exist.
void ReadValue(const Data& path, Template& value, Fields& fields);

/// Builds a tree written as in a template file, such as a test's fixture.
Node* Instantiate(const Data& tree, Node* parent = nullptr);

/// A call that a template binds by name to what a behaviour at or above its node offers (`Behaviour::Offer`).
/// Written `OnClickPlay`, or `[OnClickTab, 2]` with an argument.
struct Operation {
  explicit operator bool() const { return !name.empty(); }
  /// Calls it on the nearest behaviour that offers it; does nothing when there is no name, and throws when nobody does.
  void Call(const Node& from) const;
  /// For `Behaviour::Check`: fails unless somebody offers it.
  void Check(const Fields& fields) const;

  std::string name;
  int argument = 0;
};

void ReadValue(const Data& data, Operation& value, Fields& fields);

}  // namespace pyre
