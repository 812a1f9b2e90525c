// SpeechLibrary.cpp: TSpeechLibrary: libspeechd loaded by name.
#include "speech/SpeechLibrary.h"

const TSpeechLibrary& TSpeechLibrary::Get() { return LoadedCalls<TSpeechLibrary>(); }

TSpeechLibrary TSpeechLibrary::Load(const char* soname) { return LoadCalls<TSpeechLibrary>(soname, kWhat); }
