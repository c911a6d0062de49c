// Reads an asset file: one asset ({"asset": "Material", "name": "Red", ...fields}) or a list of them. A lone
// asset may leave out its name; it then takes the file's name.
#pragma once

#include <memory>
#include <string>
#include <vector>
#include "engine/data/JsonValue.h"

#include "engine/data/DataErrors.h"
#include "engine/scene/Asset.h"
#include "engine/services/Resources.h"

namespace engine {

class AssetFileReader {
 public:
  // Every asset of the file, or none (with errors) if any of them is at fault.
  static std::vector<std::unique_ptr<Asset>> Read(const JsonValue& document, const std::string& fileName,
                                                  Resources& resources, DataErrors& errors);
  // The names of the assets a file holds, without making them.
  static std::vector<std::string> Names(const JsonValue& document, const std::string& fileName);
};

}  // namespace engine
