#pragma once
// Qt's own texts (the buttons of message boxes, the file dialogs) in the
// language of the table.

#include <QString>

// The locale of a language file by its language name ("GERMAN.LNG" -> "de");
// empty for English and for files of no known language.
QString QtLocaleOf(const QString& languageFile);

// Replaces the Qt translation in use with the one of the language file; a
// language without one, or a system without Qt's translations, leaves Qt in
// English.
void LoadQtTranslations(const QString& languageFile);
