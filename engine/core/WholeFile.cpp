/*
 * Reads a file by appending chunks to the caller's container and writes one with a single call,
 * reporting failure through the return value.
 */
#include "engine/core/WholeFile.h"

#include <cstdio>
#include <memory>

namespace engine {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

template <typename Bytes>
FileRead ReadInto(const std::string& path, Bytes& out) {
  out.clear();
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) return FileRead::CannotOpen;
  char chunk[64 * 1024];
  // Zero means end or error, which ferror tells apart: 150,000 bytes come as 65,536, 65,536 and
  // 18,928, then zero.
  while (size_t got = std::fread(chunk, 1, sizeof chunk, file.get()))
    out.insert(out.end(), chunk, chunk + got);
  return std::ferror(file.get()) ? FileRead::CannotRead : FileRead::Read;
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, std::string& out) {
  return ReadInto(path, out);
}

FileRead ReadWholeFile(const std::string& path, std::vector<unsigned char>& out) {
  return ReadInto(path, out);
}

bool WriteWholeFile(const std::string& path, std::string_view text, FileWrite mode) {
  std::FILE* file = std::fopen(path.c_str(), mode == FileWrite::Append ? "ab" : "wb");
  if (!file) return false;
  const bool wrote = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Closing comes first so that a short write closes the file too; it flushes buffered bytes, so
  // it can fail after a full fwrite.
  return std::fclose(file) == 0 && wrote;
}

}  // namespace engine
