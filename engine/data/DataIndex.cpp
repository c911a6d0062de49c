#include "engine/data/DataIndex.h"

#include <algorithm>

#include "engine/data/AssetFileReader.h"
#include "engine/data/JsonFile.h"

namespace engine {

namespace {

DataKind KindOf(const std::string& path) {
  std::string_view top = std::string_view(path).substr(0, path.find('/'));
  if (top == "templates" || top == "levels") return DataKind::Template;
  if (top == "scenes") return DataKind::Scene;
  return DataKind::Asset;
}

}  // namespace

void DataIndex::Scan() {
  files_.clear();
  names_.clear();
  problems_.clear();
  std::error_code ec;
  if (!std::filesystem::is_directory(root_, ec)) {
    problems_.push_back(root_.string() + ": no such folder");
    return;
  }
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    std::string path = std::filesystem::relative(it->path(), root_, ec).generic_string();
    files_.push_back({path, it->path().stem().string(), KindOf(path)});
  }
  std::sort(files_.begin(), files_.end(),
            [](const DataFile& a, const DataFile& b) { return a.path < b.path; });
  for (size_t i = 0; i < files_.size(); ++i) {
    const DataFile& file = files_[i];
    if (file.kind != DataKind::Asset) {
      AddName(file.stem, file.kind, i);
      continue;
    }
    // A damaged asset file answers to its own name, so that asking for it reports the damage.
    DataErrors ignored(file.path);
    std::optional<nlohmann::json> document = ReadJsonFile(root_ / file.path, ignored);
    std::vector<std::string> names =
        document ? AssetFileReader::Names(*document, file.stem) : std::vector<std::string>{file.stem};
    for (std::string& name : names) AddName(std::move(name), file.kind, i);
  }
}

void DataIndex::AddName(std::string name, DataKind kind, size_t file) {
  for (const Name& known : names_)
    if (known.kind == kind && known.name == name && known.file != file)
      problems_.push_back(files_[file].path + ": the name \"" + name + "\" is also given by " +
                          files_[known.file].path);
  names_.push_back({std::move(name), kind, file});
}

std::vector<const DataFile*> DataIndex::Named(std::string_view name, DataKind kind) const {
  std::vector<const DataFile*> found;
  for (const Name& known : names_)
    if (known.kind == kind && known.name == name &&
        std::find(found.begin(), found.end(), &files_[known.file]) == found.end())
      found.push_back(&files_[known.file]);
  return found;
}

const DataFile* DataIndex::AtPath(std::string_view path) const {
  for (const DataFile& file : files_)
    if (file.path == path) return &file;
  return nullptr;
}

}  // namespace engine
