// Builds the objects of a template or scene file from JSON, detached from any scene.
//
// Pass one makes each object (or clones the template it names), reads its name, tag, activity and transform,
// makes its components and reads their values, then builds its children. Pass two, once the whole file
// exists, resolves the references of every component read, so that a reference may point forward.
//
// An object that names a template is a clone of it; its own keys override the clone's: name, tag, active,
// position, rotation, scale, and for each component entry the clone's first not yet overridden component of
// that type (a component type the template lacks is added). Its children are added after the template's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataErrors.h"
#include "engine/data/FileResolver.h"
#include "engine/data/JsonValue.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Resources.h"

namespace engine {

class ObjectBuilder {
 public:
  ObjectBuilder(Resources& resources, DataErrors& errors) : resources_(resources), errors_(errors) {}

  // A file's root object, named after the file; none if the value is not an object.
  std::unique_ptr<GameObject> BuildRoot(const JsonValue& value, const std::string& name);
  // An object at `pointer` under a detached parent; none if the value is not an object.
  GameObject* BuildChild(const JsonValue& value, const std::string& pointer, GameObject& parent);
  // Pass two, through a resolver that knows the file's roots.
  void ResolveReferences(FileResolver& resolver);

 private:
  struct Pending {
    Component* component;
    GameObject* object;
    const JsonValue* value;
    std::string pointer;
  };

  // The template an object names with "template", or none (with an error if it names one that is missing).
  GameObject* TemplateOf(const JsonValue& value, const std::string& pointer);
  void Fill(GameObject& object, const JsonValue& value, const std::string& pointer, bool templated,
            bool root);
  void ReadName(GameObject& object, const JsonValue& value, const std::string& pointer, bool root);
  void ReadComponents(GameObject& object, const JsonValue& list, const std::string& pointer, bool templated);
  void ReadComponent(GameObject& object, const JsonValue& value, const std::string& pointer,
                     std::vector<Component*>& overridden, bool templated);
  void ReadChildren(GameObject& object, const JsonValue& list, const std::string& pointer);

  Resources& resources_;
  DataErrors& errors_;
  std::vector<Pending> pending_;
};

}  // namespace engine
