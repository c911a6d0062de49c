// The errors found while reading one data file. Each line names the file, the JSON path and what was
// expected, e.g. `levels/level3.json: /children/2/components/0/_speed: expected a number, found "fast"`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataErrors {
 public:
  explicit DataErrors(std::string file) : file_(std::move(file)) {}

  // `pointer` is the JSON pointer of the value at fault ("" for the whole file).
  void Add(std::string_view pointer, std::string_view message);
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Any() const { return !lines_.empty(); }

 private:
  std::string file_;
  std::vector<std::string> lines_;
};

}  // namespace engine
