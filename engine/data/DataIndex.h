// The data files under the assets folder, by kind and by the names they answer to:
//   templates/**/<name>.json, levels/**/<name>.json   object templates, named after the file
//   scenes/**/<name>.json                             scene files, named after the file
//   <any other folder>/**/<file>.json                 asset files, named after the assets they hold
// Files of other types (sounds, fonts, READMEs) are not data files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class DataKind { Template, Scene, Asset };

struct DataFile {
  std::string path;  // relative to the assets folder, with '/' between folders
  std::string stem;  // the file name without ".json"
  DataKind kind;
};

class DataIndex {
 public:
  explicit DataIndex(std::filesystem::path root) : root_(std::move(root)) {}

  // Walks the folder (again); asset files are opened to learn their assets' names.
  void Scan();
  const std::filesystem::path& Root() const { return root_; }
  // Every data file, in path order.
  const std::vector<DataFile>& Files() const { return files_; }
  // The files of that kind that answer to `name`.
  std::vector<const DataFile*> Named(std::string_view name, DataKind kind) const;
  const DataFile* AtPath(std::string_view path) const;
  // A missing folder, or a name that two files of one kind both give.
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  struct Name {
    std::string name;
    DataKind kind;
    size_t file;
  };
  void AddName(std::string name, DataKind kind, size_t file);

  std::filesystem::path root_;
  std::vector<DataFile> files_;
  std::vector<Name> names_;
  std::vector<std::string> problems_;
};

}  // namespace engine
