/*
 * Runs both passes of ObjectBuilder over one template document and hands the tree over only if no
 * error was reported.
 */
#include "engine/data/TemplateFileReader.h"

#include "engine/data/ObjectBuilder.h"

namespace engine {

std::unique_ptr<GameObject> TemplateFileReader::Read(const JsonValue& document, const std::string& name,
                                                     Resources& resources, DataErrors& errors) {
  ObjectBuilder builder(resources, errors);
  std::unique_ptr<GameObject> root = builder.BuildRoot(document, name);
  if (!root) return nullptr;
  FileResolver resolver(resources, {root.get()});
  resolver.AddOwn(name, root.get());
  builder.ResolveReferences(resolver);
  // Checked after both passes, so faults from building and from references are reported together.
  if (errors.Any()) return nullptr;
  return root;
}

}  // namespace engine
