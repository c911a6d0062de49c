#include "engine/services/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::save_file {

namespace fs = std::filesystem;

namespace {

constexpr int kMostKeptCopies = 99;

std::string ErrorText(int error) {
  return std::strerror(error);
}

// What a path that is not a regular file is, in the player's words.
std::string WhatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a pipe";
  if (S_ISSOCK(mode)) return "it is a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  return "it is not a regular file";
}

// Reads the whole of an open regular file; false with `problem` set on a read error.
bool ReadAll(int fd, std::string* text, std::string* problem) {
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      *problem = ErrorText(errno);
      return false;
    }
    text->append(buffer, static_cast<size_t>(got));
  }
}

// Writes and flushes a whole new file; 0 on success, otherwise the error number.
int WriteSynced(const fs::path& file, std::string_view text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int error = 0;
  for (size_t done = 0; done < text.size() && error == 0;) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno != EINTR) error = errno;
    if (wrote > 0) done += static_cast<size_t>(wrote);
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(file.c_str());
  return error;
}

// Makes a rename inside `folder` durable; file systems that cannot flush a folder are left as they are.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

ReadResult Read(const fs::path& file) {
  // What is not a regular file is not opened at all (a socket cannot be, a pipe would wait for a writer);
  // the open is non-blocking too, in case the file is replaced by a pipe in between.
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    return {ReadResult::Kind::Unreadable, {}, WhatItIs(info.st_mode)};
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return {ReadResult::Kind::Unreadable, {}, ErrorText(errno)};
  }
  ReadResult result{ReadResult::Kind::Read, {}, {}};
  if (::fstat(fd, &info) != 0)
    result.problem = ErrorText(errno);
  else if (!S_ISREG(info.st_mode))
    result.problem = WhatItIs(info.st_mode);
  else
    ReadAll(fd, &result.text, &result.problem);
  ::close(fd);
  if (!result.problem.empty()) result.kind = ReadResult::Kind::Unreadable;
  return result;
}

std::string Write(const fs::path& file, std::string_view text) {
  fs::path temporary = file;
  temporary += ".tmp";
  int error = WriteSynced(temporary, text);
  if (error == ENOENT) {
    // The money is saved on every change, so the folder is made only when a write finds it missing.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    error = WriteSynced(temporary, text);
  }
  if (error != 0) return "cannot write " + temporary.string() + ": " + ErrorText(error);
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const std::string problem = "cannot replace " + file.string() + ": " + ErrorText(errno);
    ::unlink(temporary.c_str());
    return problem;
  }
  SyncFolder(file.parent_path());
  return {};
}

AsideResult KeepAside(const fs::path& file) {
  for (int copy = 1; copy <= kMostKeptCopies; ++copy) {
    fs::path aside = file;
    aside += copy == 1 ? std::string(".damaged") : ".damaged." + std::to_string(copy);
    struct stat info {};
    if (::lstat(aside.c_str(), &info) == 0) continue;
    if (errno != ENOENT) return {{}, ErrorText(errno)};
    if (::rename(file.c_str(), aside.c_str()) != 0) return {{}, ErrorText(errno)};
    return {aside, {}};
  }
  return {{}, std::to_string(kMostKeptCopies) + " damaged copies are kept already"};
}

}  // namespace engine::save_file
