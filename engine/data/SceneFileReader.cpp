#include "engine/data/SceneFileReader.h"

#include <utility>
#include <vector>

#include "engine/data/JsonText.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/scene/Cloner.h"

namespace engine {

std::unique_ptr<GameObject> SceneFileReader::Read(const JsonValue& document, Resources& resources,
                                                  DataErrors& errors) {
  if (!document.IsList()) {
    errors.Add("", "expected a list of root objects, found " + Describe(document));
    return nullptr;
  }
  auto holder = GameObject::CreateDetached("scene");
  ObjectBuilder builder(resources, errors);
  for (size_t i = 0; i < document.Size(); ++i) builder.BuildChild(document[i], ChildPointer("", i), *holder);
  std::vector<GameObject*> roots;
  for (Transform* child : holder->transform().Children()) roots.push_back(&child->gameObject());
  FileResolver resolver(resources, roots);
  builder.ResolveReferences(resolver);
  if (errors.Any()) return nullptr;
  return holder;
}

void SceneFileReader::Place(const GameObject& holder, Scene& scene) {
  // One clone of the whole holder keeps references between roots pointing inside the copy. It is made under
  // an inactive stage, so that nothing wakes before every root has left it.
  GameObject* stage = scene.CreateObject("loading");
  stage->SetActive(false);
  GameObject* copy = Cloner::Clone(holder, &stage->transform());
  std::vector<std::pair<Ref<GameObject>, bool>> roots;
  for (Transform* child : copy->transform().Children())
    roots.emplace_back(&child->gameObject(), child->gameObject().ActiveSelf());
  for (auto& [root, active] : roots) {
    root->SetActive(false);
    root->transform().SetParent(nullptr, false);
  }
  scene.Destroy(stage);
  for (auto& [root, active] : roots)
    if (root) root->SetActive(active);
}

}  // namespace engine
