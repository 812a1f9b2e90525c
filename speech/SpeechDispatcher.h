// SpeechDispatcher.h: TSpeechDispatcher, speech through the desktop's speech-dispatcher (libspeechd), on a thread of
// its own.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "speech/SpeechSink.h"

// The connection is opened by libspeechd as every client opens it: at the address SPEECHD_ADDRESS
// names, else the user's own socket, starting the service first by its autospawn when it is not
// running. Every call of the service may wait (the autospawn takes a while, a hung service never
// answers), so they are all made on a thread of the client's own; Say and Cancel only queue.
// Once the service cannot be reached or stops answering, the client says nothing more.
class TSpeechDispatcher : public TSpeechSink {
 public:
  // Starts connecting at once. `clientName` is how the service lists the program.
  TSpeechDispatcher(const std::string& clientName, TSpeechProblemHandler onProblem);
  // Closes the connection. When the service holds the thread up, it is left to end on its own
  // after a short wait, so that a hung service never keeps the program from ending.
  ~TSpeechDispatcher() override;
  TSpeechDispatcher(const TSpeechDispatcher&) = delete;
  TSpeechDispatcher& operator=(const TSpeechDispatcher&) = delete;

  void Say(const std::string& text, TSpeechPriority priority) override;
  void Cancel() override;
  std::string Problem() const override;

 private:
  struct TShared;
  static void Serve(const std::shared_ptr<TShared>& shared, const std::string& clientName);

  std::shared_ptr<TShared> shared_;  // kept by the thread too, which may outlive the client
  std::thread worker_;
};
