/*
 * Small window helpers: selecting a list row by the start of its text, keeping a window on top,
 * and passing a document to the current platform object to open.
 */
#include "controls/mdlWindowServices.h"

#include "platform/Platform.h"

#include <QComboBox>
#include <QListWidget>

// Selects the first row starting with text, ignoring case: "ba" in Alpha, Bar, Basic gives 1. An
// empty text matches row 0. Without a match the selection stays and the result is -1.
int16_t SelectListItem(QWidget* control, const QString& text) {
    auto firstMatch = [&](int count, auto textAt) -> int {
        // The INT16_MAX bound keeps the row within the returned type.
        for (int i = 0; i < count && i <= INT16_MAX; ++i)
            if (textAt(i).startsWith(text, Qt::CaseInsensitive)) return i;
        return -1;
    };
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int i = firstMatch(combo->count(), [&](int r) { return combo->itemText(r); });
        if (i >= 0) combo->setCurrentIndex(i);
        return static_cast<int16_t>(i);
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        const int i = firstMatch(list->count(), [&](int r) { return list->item(r)->text(); });
        if (i >= 0) list->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        return static_cast<int16_t>(i);
    }
    return -1;
}

bool SetTopMost(QWidget* window, bool topMost) {
    if (!window) return false;
    // Changing the flags hides a shown window; show it again in place.
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (wasVisible) window->show();
    // Compares Qt's own flag, so true does not prove that the window manager obeys it.
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost;
}

void OpenDocument(QWidget* owner, const QString& path, std::function<void()> failed) {
    platform::Platform::Current().OpenDocument(owner, path, std::move(failed));
}
