// SpeechSink.h: TSpeechSink, where the program's spoken words go, and how one utterance stands against the others.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The priorities of speech-dispatcher that the program uses, with its meaning of each.
enum class TSpeechPriority : std::uint8_t {
  // Said in full and in order: a message never cuts another message short, and it cancels every
  // text and progress still waiting or being said.
  Message,
  // Said once no message is waiting; a new text replaces the text still waiting or being said.
  Text,
  // Said once nothing else is; while one is being said the next ones are dropped, except the
  // last of a quick series, which is still said.
  Progress,
};

// Told once, perhaps on another thread than the game's, why speech stopped or never began.
using TSpeechProblemHandler = std::function<void(const std::string& problem)>;

class TSpeechSink {
 public:
  virtual ~TSpeechSink() = default;
  // Hands `text` over to be said at `priority`; never waits for it to be said.
  virtual void Say(const std::string& text, TSpeechPriority priority) = 0;
  // Stops what this program is saying and drops what it has handed over and not yet said.
  virtual void Cancel() = 0;
  // Why nothing can be said, in one line; empty while speech works (or may still work).
  virtual std::string Problem() const { return {}; }
};
