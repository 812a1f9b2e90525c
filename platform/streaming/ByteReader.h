// ByteReader.h: TByteReader, a bounded cursor over the bytes of a binary layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Every read checks the bytes left first and raises EReadError
// ("Stream read error: truncated at offset N") when they do not suffice, so
// no count read from the stream can make it allocate more than the stream holds.
class TByteReader {
 public:
  explicit TByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

  std::uint8_t ReadByte();
  std::uint8_t PeekByte() const;
  std::int8_t ReadInt8() { return static_cast<std::int8_t>(ReadByte()); }
  std::int16_t ReadInt16();
  std::int32_t ReadInt32();
  std::int64_t ReadInt64();
  double ReadDouble();
  std::span<const std::uint8_t> ReadBytes(std::size_t count);
  std::string ReadString(std::size_t length);
  // A string with a 1-byte length.
  std::string ReadShortString() { return ReadString(ReadByte()); }
  // A 32-bit little-endian count (read as unsigned).
  std::uint32_t ReadCount();

 private:
  std::uint64_t ReadLittleEndian(std::size_t size);
  void Need(std::size_t count) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};
