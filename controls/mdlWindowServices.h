#pragma once
// The window services the windows share: list selection, keeping a window
// on top, handing a document to the desktop.

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

// Selects the first entry of a QComboBox or QListWidget whose text begins
// with text (case ignored). Returns the index selected, or -1 (selection
// unchanged) when none begins with it or control is neither kind.
int16_t SelectListItem(QWidget* control, const QString& text);

// Keeps window above all others (true) or releases it (false).
bool SetTopMost(QWidget* window, bool topMost);

// Opens path with the desktop's program for it; failed runs when it could
// not be shown, at once or later (Platform::OpenDocument).
void OpenDocument(QWidget* owner, const QString& path, std::function<void()> failed = {});
