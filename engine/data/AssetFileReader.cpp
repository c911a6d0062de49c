/*
 * Turns a parsed JSON document, either one asset object or a list of them, into assets in two
 * passes. The first creates each asset, reads its fields and registers it by name; the second
 * reads the references, so an asset can point to one that comes later in the file. Errors are
 * collected along the way instead of stopping at the first, and the result is all or nothing.
 */
#include "engine/data/AssetFileReader.h"

#include <algorithm>

#include "engine/data/FileResolver.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonText.h"
#include "engine/scene/AssetRegistry.h"

namespace engine {

namespace {

constexpr std::string_view kAssetKeys[] = {"asset", "name"};

// Points into the document, which must outlive the entry.
struct Entry {
  const JsonValue* value;
  std::string pointer;
};

std::vector<Entry> EntriesOf(const JsonValue& document) {
  std::vector<Entry> entries;
  // A lone object gets the empty pointer, which in JSON Pointer means the whole document.
  if (!document.IsList()) return {{&document, ""}};
  for (size_t i = 0; i < document.Size(); ++i) entries.push_back({&document[i], ChildPointer("", i)});
  return entries;
}

// Returns null only when no asset can be created. A bad name is reported but the asset is still
// read, so errors in its fields show up in the same run. The file name stands in only for a lone
// asset with no name key; a name that is not text is an error even there.
std::unique_ptr<Asset> Make(const Entry& entry, const std::string& fileName, bool alone, DataErrors& errors) {
  const JsonValue& value = *entry.value;
  if (!value.IsObject()) {
    errors.Add(entry.pointer, "expected an asset object, found " + Describe(value));
    return nullptr;
  }
  const JsonValue* type = value.Find("asset");
  if (!type || !type->IsText()) {
    errors.Add(entry.pointer, "expected the asset's type name in \"asset\"");
    return nullptr;
  }
  std::unique_ptr<Asset> asset = AssetRegistry::Create(type->AsText());
  if (!asset) {
    errors.Add(ChildPointer(entry.pointer, "asset"), "unknown asset type " + Describe(*type));
    return nullptr;
  }
  const JsonValue* name = value.Find("name");
  if (name && name->IsText())
    asset->SetName(std::string(name->AsText()));
  else if (name || !alone)
    errors.Add(name ? ChildPointer(entry.pointer, "name") : entry.pointer,
               "expected the asset's name in \"name\"");
  else
    asset->SetName(fileName);
  JsonFieldReader(value, entry.pointer, errors).Read(*asset, kAssetKeys);
  return asset;
}

}  // namespace

std::vector<std::unique_ptr<Asset>> AssetFileReader::Read(const JsonValue& document,
                                                          const std::string& fileName, Resources& resources,
                                                          DataErrors& errors) {
  std::vector<Entry> entries = EntriesOf(document);
  // Runs parallel to entries, with null where creation failed, so both passes can share an index.
  std::vector<std::unique_ptr<Asset>> assets(entries.size());
  FileResolver resolver(resources, {});
  for (size_t i = 0; i < entries.size(); ++i) {
    assets[i] = Make(entries[i], fileName, !document.IsList(), errors);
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
  // One error discards the assets that did load, too.
  if (errors.Any()) return {};
  return assets;
}

// Creates no assets and reports no errors. Unnamed list entries are skipped, so there can be fewer
// names than entries.
std::vector<std::string> AssetFileReader::Names(const JsonValue& document, const std::string& fileName) {
  std::vector<std::string> names;
  for (const Entry& entry : EntriesOf(document)) {
    const JsonValue& value = *entry.value;
    const JsonValue* name = value.Find("name");
    if (name && name->IsText())
      names.emplace_back(name->AsText());
    else if (!document.IsList())
      names.push_back(fileName);
  }
  return names;
}

}  // namespace engine
