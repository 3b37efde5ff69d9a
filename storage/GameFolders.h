#pragma once
// Where the Open and Save dialogs start.
//
// The program folder serves as the place for games only where the player
// can keep them there (a build, a prefix of their own). Elsewhere, as after
// a system-wide install, the dialogs start in the folder of the last game
// opened or saved, and the first time in the player's documents folder. The
// last folder is kept in a small state file of the game's own in the user's
// data folder: the settings store belongs to the options dialog.

#include <QString>

// Whether folder is the player's own and writable.
bool PlayerCanKeepGamesIn(const QString& folder);

QString OpenDialogFolder();
QString SaveDialogFolder();

// Remembers the folder of the game file at path for both dialogs.
void RememberGameFolder(const QString& gamePath);

// The state file.
QString GameFoldersStatePath();
