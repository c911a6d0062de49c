// The data files under the assets folder, by kind and by the names they answer to:
//   templates/**/<name>.json, levels/**/<name>.json   object templates, named after the file
//   scenes/**/<name>.json                             scene files, named after the file
//   <any other folder>/**/<file>.json                 asset files, named after the assets they hold
// Files of other types (sounds, fonts, READMEs) are not data files.
//
// Asset files are parsed while scanning, to learn their names; the parsed document is kept for the load that
// follows, so that no file is parsed twice.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonDocument.h"
#include "engine/services/NameMap.h"

namespace engine {

enum class DataKind { Template, Scene, Asset };

struct DataFile {
  std::string path;  // relative to the assets folder, with '/' between folders
  std::string stem;  // the file name without ".json"
  DataKind kind;
};

class DataIndex {
 public:
  explicit DataIndex(std::filesystem::path root);
  ~DataIndex();
  DataIndex(const DataIndex&) = delete;
  DataIndex& operator=(const DataIndex&) = delete;

  // Walks the folder (again); asset files are opened to learn their assets' names.
  void Scan();
  // Scan in steps: Walk lists the files, then each ReadNext takes the next file's names (opening an asset
  // file), false once every file is read.
  void Walk();
  bool ReadNext();
  const std::filesystem::path& Root() const { return root_; }
  // Every data file, in path order.
  const std::vector<DataFile>& Files() const { return files_; }
  // The files of that kind that answer to `name`, in path order.
  std::vector<const DataFile*> Named(std::string_view name, DataKind kind) const;
  const DataFile* AtPath(std::string_view path) const;
  // A missing folder, or a name that two files of one kind both give.
  const std::vector<std::string>& Problems() const { return problems_; }
  // The document the scan parsed for `file` (one of Files()), handed over once; none when the scan did not
  // parse it (not an asset file, or damaged) or it was taken already.
  std::unique_ptr<JsonDocument> TakeDocument(const DataFile& file);
  // Keeps a document parsed ahead of its load for TakeDocument.
  void KeepDocument(const DataFile& file, std::unique_ptr<JsonDocument> document);

 private:
  void AddName(std::string name, DataKind kind, size_t file);

  std::filesystem::path root_;
  std::vector<DataFile> files_;
  std::vector<std::unique_ptr<JsonDocument>> documents_;  // by file
  std::array<NameMap<std::vector<size_t>>, 3> names_;     // by kind, the files giving each name
  std::vector<std::string> problems_;
  size_t next_ = 0;  // the file ReadNext reads
};

}  // namespace engine
