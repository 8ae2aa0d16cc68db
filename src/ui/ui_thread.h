// Work handed to the user-interface thread.
#pragma once

#include <functional>

namespace ui {

// Call once on the user-interface thread before anything is posted.
bool InitUiThread();

// Queues `work` to run on the user-interface thread from its event loop (or
// a modal loop running on it), in the order posted. May be called from any
// thread. False when it could not be queued; `work` is then dropped.
bool PostToUiThread(std::function<void()> work);

}  // namespace ui
