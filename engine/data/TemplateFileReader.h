// Reads an object template file (templates/<name>.json, levels/<name>.json): one root object, named after the
// file, with its components and children.
#pragma once

#include <memory>
#include <string>
#include "engine/data/JsonValue.h"

#include "engine/data/DataErrors.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Resources.h"

namespace engine {

class TemplateFileReader {
 public:
  // The whole detached hierarchy, or none (with errors) if any part of the file is at fault.
  static std::unique_ptr<GameObject> Read(const JsonValue& document, const std::string& name,
                                          Resources& resources, DataErrors& errors);
};

}  // namespace engine
