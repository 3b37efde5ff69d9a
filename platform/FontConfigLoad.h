#pragma once
// The system's font configuration, read while the window system starts.
//
// Qt reads it the first time a window lays out text, which at start-up is
// the splash screen's copyright line: several milliseconds of parsing on the
// way to the first window. Read on a thread of its own beside the connection
// to the window system instead, it is there when the splash screen needs it.
// The configuration is the process's one current configuration, the same as
// Qt would have read.

namespace platform {

// Starts reading; call before QApplication is made.
void StartLoadingFontConfig();
// Waits until the reading has ended (at once when it was never started).
void FinishLoadingFontConfig();

} // namespace platform
