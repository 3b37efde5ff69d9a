#pragma once

class QKeyEvent;
class QString;
class QWidget;

// Opens LANGUAGE/HELP/<language>/INDEX.HTML of the language in use.
void ShowHelp(QWidget* owner);
// F1 opens the help page from any window of the game: true when e was it.
bool HelpKeyPressed(QWidget* owner, QKeyEvent* e);
// Hands path to the desktop; when it cannot be shown, a box in the player's
// language says so and names the file, so the player can open it by hand.
void OpenDocumentOrSaySo(QWidget* owner, const QString& path);
