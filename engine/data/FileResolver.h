// Resolves the references of one data file:
//   "@name"          an asset or a template by name, through the resources (which may load it on demand);
//   "/Root/Child"    an object of this file, from its root (a scene file's roots are its top-level objects);
//   "./Child", "../Sibling", "."   an object of this file, from the object whose field is being read.
// The field's target decides what a path yields: the object itself, its transform or its component of the
// target's type.
#pragma once

#include <string>
#include <vector>

#include "engine/data/ReferenceResolver.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Resources.h"

namespace engine {

// Why "@name" found nothing that fits `target`: a name that leaves its folder, a cycle of files that each
// need the next one built first, or no such name.
std::string NothingNamed(std::string_view name, const RefTarget& target, const Resources& resources);

class FileResolver final : public ReferenceResolver {
 public:
  FileResolver(Resources& resources, std::vector<GameObject*> roots)
      : resources_(resources), roots_(std::move(roots)) {}

  // What this file itself makes answers "@name" before the resources do (they do not hold it yet): a
  // template file's root, an asset file's assets.
  void AddOwn(std::string name, Object* object) { own_.push_back({std::move(name), object}); }
  // The object that relative paths start from; none in asset files.
  void SetCurrent(GameObject* object) { current_ = object; }

  Object* Resolve(std::string_view text, const RefTarget& target, std::string& error) override;

 private:
  Object* ByName(std::string_view name, const RefTarget& target, std::string& error);
  Object* ByPath(std::string_view path, const RefTarget& target, std::string& error);
  GameObject* Walk(GameObject* start, std::string_view path, std::string_view rest, std::string& error) const;
  GameObject* RootNamed(std::string_view name) const;
  bool IsRoot(const GameObject* object) const;

  Resources& resources_;
  std::vector<GameObject*> roots_;
  struct Own {
    std::string name;
    Object* object;
  };
  std::vector<Own> own_;
  GameObject* current_ = nullptr;
};

}  // namespace engine
