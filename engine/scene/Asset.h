// Assets are shared data owned by the resources (materials, clips, settings, object templates). Components
// refer to them through Ref<T>; cloning never copies an asset.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

class Asset : public Object {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  virtual const char* TypeName() const = 0;
  virtual void VisitFields(FieldVisitor&) {}

 private:
  std::string name_;
};

// Inside an asset class: names its type for data files and references.
#define ENGINE_ASSET(T)                   \
 public:                                  \
  static const char* StaticTypeName() {   \
    return #T;                            \
  }                                       \
  const char* TypeName() const override { \
    return StaticTypeName();              \
  }

}  // namespace engine
