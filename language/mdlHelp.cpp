#include "language/mdlHelp.h"

#include "controls/mdlWindowServices.h"
#include "language/mdlLanguage.h"
#include "rules/mdlGameState.h"
#include "storage/ProgramPath.h"

void ShowHelp(QWidget* owner) {
    const QString name = LanguageName(LanguageFile);
    // No language name, no help folder to open.
    if (name.isEmpty()) return;
    OpenDocument(owner,
                 ResolveProgramPath(QStringLiteral("LANGUAGE/HELP/") + name + "/INDEX.HTML"));
}
