/*
 * Finds the object that a reference text in a data file stands for; its first character chooses
 * between a name and a path. Names are looked up among the file's own objects and then in the
 * resources, which may load another file; paths are walked through the transforms from a root or
 * from the current object. The target's cast decides whether what was found fits the field. A
 * failure returns null and puts its reason in `error`.
 */
#include "engine/data/FileResolver.h"

#include <algorithm>

#include "engine/data/JsonText.h"
#include "engine/services/AssetName.h"

namespace engine {

namespace {

const char* const kForms = "expected \"@name\", \"/Root/Child\" or \"./Child\"";

}  // namespace

std::string NothingNamed(std::string_view name, const RefTarget& target, const Resources& resources) {
  if (!StaysInFolder(name))
    return "expected a name inside the assets folder, found " + Quoted("@" + std::string(name));
  const std::vector<std::string>& loading = resources.Loading();
  // The cycle starts where the name first stands in the list: with A, B and C loading and B asked
  // for, the text reads B -> C -> B. A is left out because it merely led there.
  auto first = std::find(loading.begin(), loading.end(), name);
  if (first != loading.end()) {
    std::string cycle;
    for (auto it = first; it != loading.end(); ++it) cycle += Quoted(*it) + " -> ";
    return Quoted("@" + std::string(name)) + " refers back to a file still being built: " + cycle +
           Quoted(name);
  }
  if (target.isAsset) return std::string("no ") + target.typeName + " named " + Quoted(name);
  std::string text = "no template named " + Quoted(name);
  // Every template is a GameObject, so the type is worth naming only when a component was wanted
  // and may be what is lacking.
  if (std::string_view(target.typeName) != "GameObject") text += std::string(" with a ") + target.typeName;
  return text;
}

Object* FileResolver::Resolve(std::string_view text, const RefTarget& target, std::string& error) {
  if (text.starts_with('@')) return ByName(text.substr(1), target, error);
  if (text.starts_with('/') || text.starts_with('.')) return ByPath(text, target, error);
  error = std::string(kForms) + ", found " + Quoted(text);
  return nullptr;
}

Object* FileResolver::ByName(std::string_view name, const RefTarget& target, std::string& error) {
  if (name.empty()) {
    error = "expected a name after \"@\"";
    return nullptr;
  }
  // An own object of the right name but the wrong type does not end the search: the resources may
  // hold one that fits.
  for (const Own& own : own_)
    if (own.name == name)
      if (Object* fit = target.cast(own.object)) return fit;
  Object* found = resources_.Find(name, target);
  if (!found) error = NothingNamed(name, target, resources_);
  return found;
}

Object* FileResolver::ByPath(std::string_view path, const RefTarget& target, std::string& error) {
  if (target.isAsset) {
    error = std::string("expected \"@name\" for a ") + target.typeName + ", found " + Quoted(path);
    return nullptr;
  }
  GameObject* object = nullptr;
  if (path.starts_with('/')) {
    std::string_view rest = path.substr(1);
    std::string_view first = rest.substr(0, rest.find('/'));
    object = RootNamed(first);
    if (!object) {
      error = "no object at " + Quoted(path) + ": this file has no root named " + Quoted(first);
      return nullptr;
    }
    // For "/Root/Child" the first step is "Root" and "/Child" is left for Walk, which strips the
    // slash. For "/Root" nothing is left and Walk returns the root itself.
    rest.remove_prefix(first.size());
    object = Walk(object, path, rest, error);
  } else if (!current_) {
    error = "paths work only in template and scene files, found " + Quoted(path);
    return nullptr;
  } else {
    object = Walk(current_, path, path, error);
  }
  if (!object) return nullptr;
  Object* fit = target.cast(object);
  if (!fit) error = Quoted(path) + " has no " + target.typeName;
  return fit;
}

// Follows `rest` one step at a time from `start`; `path` is the full text, used in messages.
GameObject* FileResolver::Walk(GameObject* start, std::string_view path, std::string_view rest,
                               std::string& error) const {
  GameObject* object = start;
  while (!rest.empty()) {
    if (rest.starts_with('/')) rest.remove_prefix(1);
    std::string_view step = rest.substr(0, rest.find('/'));
    rest.remove_prefix(step.size());
    // Empty and "." steps stay in place, so "./A//B/" leads to the same object as "A/B" would from
    // here.
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      Transform* parent = object->transform().Parent();
      // A root counts as the top even if it has a parent of its own, so ".." cannot climb out of
      // the file's objects.
      if (!parent || IsRoot(object)) {
        error = "no object at " + Quoted(path) + ": it climbs above " + Quoted(object->Name());
        return nullptr;
      }
      object = &parent->gameObject();
      continue;
    }
    Transform* child = object->transform().Find(step);
    if (!child) {
      error =
          "no object at " + Quoted(path) + ": " + Quoted(object->Name()) + " has no child " + Quoted(step);
      return nullptr;
    }
    object = &child->gameObject();
  }
  return object;
}

bool FileResolver::IsRoot(const GameObject* object) const {
  return std::find(roots_.begin(), roots_.end(), object) != roots_.end();
}

GameObject* FileResolver::RootNamed(std::string_view name) const {
  for (GameObject* root : roots_)
    if (root->Name() == name) return root;
  return nullptr;
}

}  // namespace engine
