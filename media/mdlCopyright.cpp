/*
 * Builds the line afresh on every call and stores nothing in between.
 */
#include "media/mdlCopyright.h"

#include "language/mdlLanguage.h"
#include "storage/mdlDeCrypt.h"

QString CopyrightLine() {
    return QStringLiteral("Copyright (C) 2026 ") + MakerText() + QStringLiteral(". ") +
           Txt("CREDITS", "Rights");
}
