// Filer.h: what a component sees of a layout being read or written: extra stored properties.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Reads one value of an extra stored property; raises EReadError when the
// stored value is of another kind.
class TPropertyReader {
 public:
  virtual ~TPropertyReader() = default;
  virtual bool ReadBoolean() = 0;
  virtual std::int64_t ReadInteger() = 0;
  virtual double ReadDouble() = 0;
  virtual std::string ReadString() = 0;
};

class TPropertyWriter {
 public:
  virtual ~TPropertyWriter() = default;
  virtual void WriteBoolean(bool value) = 0;
  virtual void WriteInteger(std::int64_t value) = 0;
  virtual void WriteDouble(double value) = 0;
  virtual void WriteString(const std::string& value) = 0;
};

// Passed to TComponent::DefineProperties. While reading, the read function of
// a property found in the layout is called; while writing, the write function
// is called when hasData is true. Extra properties follow the published ones.
class TFiler {
 public:
  virtual ~TFiler() = default;
  virtual void DefineProperty(const std::string& name, std::function<void(TPropertyReader&)> read,
                              std::function<void(TPropertyWriter&)> write, bool hasData) = 0;
  // A binary property: a 32-bit little-endian count and that many bytes.
  virtual void DefineBinaryProperty(const std::string& name, std::function<void(std::span<const std::uint8_t>)> read,
                                    std::function<std::vector<std::uint8_t>()> write, bool hasData) = 0;
};
