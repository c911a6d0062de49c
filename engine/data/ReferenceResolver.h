// Turns the text of a reference field ("@Red", "/Level/Track", "./Head") into the object it names.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/FieldVisitor.h"

namespace engine {

class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // The object `text` names, fitted to `target`; none, with `error` set, when it names nothing that fits.
  virtual Object* Resolve(std::string_view text, const RefTarget& target, std::string& error) = 0;
};

}  // namespace engine
