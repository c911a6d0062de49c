#include "engine/data/AssetFileReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/data/FileResolver.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonText.h"
#include "engine/scene/AssetRegistry.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr std::string_view kAssetKeys[] = {"asset", "name"};

struct Entry {
  const json* value;
  std::string pointer;
};

std::vector<Entry> EntriesOf(const json& document) {
  std::vector<Entry> entries;
  if (!document.is_array()) return {{&document, ""}};
  for (size_t i = 0; i < document.size(); ++i) entries.push_back({&document[i], ChildPointer("", i)});
  return entries;
}

std::unique_ptr<Asset> Make(const Entry& entry, const std::string& fileName, bool alone, DataErrors& errors) {
  const json& value = *entry.value;
  if (!value.is_object()) {
    errors.Add(entry.pointer, "expected an asset object, found " + Describe(value));
    return nullptr;
  }
  auto type = value.find("asset");
  if (type == value.end() || !type->is_string()) {
    errors.Add(entry.pointer, "expected the asset's type name in \"asset\"");
    return nullptr;
  }
  std::unique_ptr<Asset> asset = AssetRegistry::Create(type->get_ref<const std::string&>());
  if (!asset) {
    errors.Add(ChildPointer(entry.pointer, "asset"), "unknown asset type " + Describe(*type));
    return nullptr;
  }
  auto name = value.find("name");
  if (name != value.end() && name->is_string())
    asset->SetName(name->get<std::string>());
  else if (name != value.end() || !alone)
    errors.Add(name != value.end() ? ChildPointer(entry.pointer, "name") : entry.pointer,
               "expected the asset's name in \"name\"");
  else
    asset->SetName(fileName);
  JsonFieldReader(value, entry.pointer, errors).Read(*asset, kAssetKeys);
  return asset;
}

}  // namespace

std::vector<std::unique_ptr<Asset>> AssetFileReader::Read(const json& document, const std::string& fileName,
                                                          Resources& resources, DataErrors& errors) {
  std::vector<Entry> entries = EntriesOf(document);
  std::vector<std::unique_ptr<Asset>> assets(entries.size());
  FileResolver resolver(resources, {});
  for (size_t i = 0; i < entries.size(); ++i) {
    assets[i] = Make(entries[i], fileName, !document.is_array(), errors);
    if (!assets[i]) continue;
    for (size_t j = 0; j < i; ++j)
      if (assets[j] && assets[j]->Name() == assets[i]->Name())
        errors.Add(entries[i].pointer, "a second asset named " + Quoted(assets[i]->Name()) + " in this file");
    resolver.AddOwn(assets[i]->Name(), assets[i].get());
  }
  for (size_t i = 0; i < entries.size(); ++i)
    if (assets[i])
      JsonFieldReader(*entries[i].value, entries[i].pointer, errors, JsonFieldReader::Pass::References,
                      &resolver)
          .Read(*assets[i]);
  if (errors.Any()) return {};
  return assets;
}

std::vector<std::string> AssetFileReader::Names(const json& document, const std::string& fileName) {
  std::vector<std::string> names;
  for (const Entry& entry : EntriesOf(document)) {
    const json& value = *entry.value;
    auto name = value.is_object() ? value.find("name") : value.end();
    if (value.is_object() && name != value.end() && name->is_string())
      names.push_back(name->get<std::string>());
    else if (!document.is_array())
      names.push_back(fileName);
  }
  return names;
}

}  // namespace engine
