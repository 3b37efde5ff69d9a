#pragma once

class QWidget;
// Opens LANGUAGE/HELP/<language>/INDEX.HTML of the language in use.
void ShowHelp(QWidget* owner);
