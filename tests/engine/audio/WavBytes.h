#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds RIFF/WAVE files byte by byte, so tests can make any format and any kind of damage.
namespace wavbytes {

inline void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

inline void PutChunk(std::vector<uint8_t>& out, const std::string& id, const std::vector<uint8_t>& body) {
  out.insert(out.end(), id.begin(), id.end());
  PutU32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2) out.push_back(0);
}

inline std::vector<uint8_t> FmtBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  std::vector<uint8_t> body;
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  PutU16(body, tag);
  PutU16(body, channels);
  PutU32(body, rate);
  PutU32(body, rate * block);
  PutU16(body, block);
  PutU16(body, bits);
  return body;
}

inline std::vector<uint8_t> Riff(const std::vector<uint8_t>& chunks) {
  std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
  PutU32(out, static_cast<uint32_t>(4 + chunks.size()));
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  out.insert(out.end(), chunks.begin(), chunks.end());
  return out;
}

// A whole file: one "fmt " chunk and one "data" chunk of raw sample bytes.
inline std::vector<uint8_t> File(uint16_t channels, uint32_t rate, uint16_t bits,
                                 const std::vector<uint8_t>& data) {
  std::vector<uint8_t> chunks;
  PutChunk(chunks, "fmt ", FmtBody(1, channels, rate, bits));
  PutChunk(chunks, "data", data);
  return Riff(chunks);
}

}  // namespace wavbytes
