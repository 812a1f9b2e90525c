// Processors.h: where a thread runs.
#pragma once

// The processor the calling thread runs on now, or -1 when the system cannot tell.
int CurrentProcessor();

// Moves the calling thread to any processor it may run on other than `processor`, when it runs
// there, and leaves it free to run anywhere again afterwards. A thread started for work beside
// its starter is often put on the starter's own processor, and then the two take turns on it
// for milliseconds until the scheduler spreads them; a thread that moves itself at once runs
// beside its starter from the start. Returns whether the thread now runs elsewhere than
// `processor`; false, and nothing changes, when it may run on no other.
bool LeaveProcessor(int processor);
