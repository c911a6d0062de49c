// Whole files in one read or one write, through the C library's files: no iostreams, whose locale machinery
// would be a tenth of the browser build's code for these few reads and writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FileRead { Read, CannotOpen, CannotRead };

// Replaces `out` with the file's bytes; on CannotOpen or CannotRead `out` holds nothing of use.
FileRead ReadWholeFile(const std::string& path, std::string& out);
FileRead ReadWholeFile(const std::string& path, std::vector<unsigned char>& out);

enum class FileWrite { Replace, Append };

// Writes `text` over the file or after its end, making the file when missing (not its folder); false when
// any of it could not be written.
bool WriteWholeFile(const std::string& path, std::string_view text, FileWrite mode);

}  // namespace engine
