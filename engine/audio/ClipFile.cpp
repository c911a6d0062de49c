#include "engine/audio/ClipFile.h"

#include <fstream>

namespace engine {

bool ReadClipFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open the file";
    return false;
  }
  // One read of the whole file: byte by byte through stream iterators costs more than decoding it.
  bytes.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) {
    error = path + ": cannot read the file";
    return false;
  }
  return true;
}

}  // namespace engine
