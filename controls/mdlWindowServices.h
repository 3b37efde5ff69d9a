#pragma once
// The window services the windows share: list selection, keeping a window
// on top, handing a document to the desktop.

#include <QString>
#include <cstdint>

class QWidget;

// Selects the first entry of a QComboBox or QListWidget whose text begins
// with text (case ignored). Returns the index selected, or -1 (selection
// unchanged) when none begins with it or control is neither kind.
int16_t SelectListItem(QWidget* control, const QString& text);

// Keeps window above all others (true) or releases it (false).
bool SetTopMost(QWidget* window, bool topMost);

// Opens path with the desktop's program for it; reports nothing.
void OpenDocument(QWidget* owner, const QString& path);
