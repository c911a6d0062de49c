/*
 * Finds the JSON files under a root folder and looks them up by path or by name and kind. Walk
 * lists and sorts the files, then each ReadNext enters the names of one; Scan does both in one go.
 * Names and parsed documents are tied to files by position in files_, so a new Walk resets them
 * all, and DataFile pointers given out before it no longer hold.
 */
#include "engine/data/DataIndex.h"

#include <algorithm>

#include "engine/data/AssetFileReader.h"
#include "engine/data/JsonFile.h"

namespace engine {

namespace {

// The first folder decides: levels/level3.json is a Template. A file directly in the root has no
// slash, so its whole name is compared and it counts as an Asset.
DataKind KindOf(const std::string& path) {
  std::string_view top = std::string_view(path).substr(0, path.find('/'));
  if (top == "templates" || top == "levels") return DataKind::Template;
  if (top == "scenes") return DataKind::Scene;
  return DataKind::Asset;
}

}  // namespace

DataIndex::DataIndex(std::filesystem::path root) : root_(std::move(root)) {}

DataIndex::~DataIndex() = default;

void DataIndex::Scan() {
  Walk();
  while (ReadNext()) {
  }
}

void DataIndex::Walk() {
  files_.clear();
  documents_.clear();
  for (auto& names : names_) names.clear();
  problems_.clear();
  next_ = 0;
  std::error_code ec;
  if (!std::filesystem::is_directory(root_, ec)) {
    problems_.push_back(root_.string() + ": no such folder");
    return;
  }
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    // The walk's paths all begin with the root: taking it off needs no look at the file system.
    std::string path = it->path().lexically_relative(root_).generic_string();
    files_.push_back({path, it->path().stem().string(), KindOf(path)});
  }
  // Sorting must come before any name or document is stored, since both go by position; AtPath's
  // binary search needs the order too.
  std::sort(files_.begin(), files_.end(),
            [](const DataFile& a, const DataFile& b) { return a.path < b.path; });
  documents_.resize(files_.size());
}

// False only when no file is left. A damaged asset file still returns true and leaves a null
// document at its position.
bool DataIndex::ReadNext() {
  if (next_ >= files_.size()) return false;
  const size_t i = next_++;
  const DataFile& file = files_[i];
  if (file.kind != DataKind::Asset) {
    AddName(file.stem, file.kind, i);
    return true;
  }
  // A damaged asset file answers to its own name, so that asking for it reports the damage.
  DataErrors ignored(file.path);
  std::unique_ptr<JsonDocument> document = ReadJsonFile(root_ / file.path, ignored);
  std::vector<std::string> names =
      document ? AssetFileReader::Names(document->Root(), file.stem) : std::vector<std::string>{file.stem};
  for (std::string& name : names) AddName(std::move(name), file.kind, i);
  documents_[i] = std::move(document);
  return true;
}

void DataIndex::AddName(std::string name, DataKind kind, size_t file) {
  std::vector<size_t>& givers = names_[static_cast<size_t>(kind)][name];
  // One problem for each earlier entry from another file; names of different kinds never clash. A
  // file repeating its own name is entered twice without a problem, which is why Named drops
  // duplicates.
  for (size_t known : givers)
    if (known != file)
      problems_.push_back(files_[file].path + ": the name \"" + name + "\" is also given by " +
                          files_[known].path);
  givers.push_back(file);
}

std::vector<const DataFile*> DataIndex::Named(std::string_view name, DataKind kind) const {
  const auto& names = names_[static_cast<size_t>(kind)];
  auto givers = names.find(name);
  std::vector<const DataFile*> found;
  if (givers == names.end()) return found;
  for (size_t file : givers->second)
    if (std::find(found.begin(), found.end(), &files_[file]) == found.end()) found.push_back(&files_[file]);
  return found;
}

const DataFile* DataIndex::AtPath(std::string_view path) const {
  auto it =
      std::lower_bound(files_.begin(), files_.end(), path,
                       [](const DataFile& file, std::string_view wanted) { return file.path < wanted; });
  return it != files_.end() && it->path == path ? &*it : nullptr;
}

std::unique_ptr<JsonDocument> DataIndex::TakeDocument(const DataFile& file) {
  // The position comes from the address, so the file must be the element itself, as Named and
  // AtPath return it, not a copy. Taking a document leaves null behind until KeepDocument puts one
  // back.
  const auto i = static_cast<size_t>(&file - files_.data());
  if (i >= documents_.size()) return nullptr;
  return std::move(documents_[i]);
}

void DataIndex::KeepDocument(const DataFile& file, std::unique_ptr<JsonDocument> document) {
  const auto i = static_cast<size_t>(&file - files_.data());
  if (i < documents_.size()) documents_[i] = std::move(document);
}

}  // namespace engine
