// Fills the editor-set fields of components, assets and records built in code, the way a data file would:
// from JSON values, through the target's own field list. Reference fields name objects registered in a
// Names table as "@name".
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/DataErrors.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/ReferenceResolver.h"

namespace testing_support {

class Names final : public engine::ReferenceResolver {
 public:
  void Add(const std::string& name, engine::Object* object) { objects_[name] = object; }

  engine::Object* Resolve(std::string_view text, const engine::RefTarget& target,
                          std::string& error) override {
    auto found = text.starts_with('@') ? objects_.find(std::string(text.substr(1))) : objects_.end();
    engine::Object* object = found == objects_.end() ? nullptr : target.cast(found->second);
    if (!object) error = "no " + std::string(target.typeName) + " named " + std::string(text);
    return object;
  }

 private:
  std::map<std::string, engine::Object*> objects_;
};

// Sets the fields `fields` names on `target`; any value that does not fit fails the test.
template <class T>
void SetFields(T& target, const nlohmann::json& fields, Names* names = nullptr) {
  engine::DataErrors errors("fields set by a test");
  engine::JsonFieldReader(fields, "", errors).Read(target);
  engine::JsonFieldReader(fields, "", errors, engine::JsonFieldReader::Pass::References, names).Read(target);
  for (const std::string& line : errors.Lines()) ADD_FAILURE() << line;
}

}  // namespace testing_support
