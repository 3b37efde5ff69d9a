#include "media/mdlCopyright.h"

#include "storage/mdlDeCrypt.h"

QString CopyrightLine() {
    return QStringLiteral("Copyright (C) 2026 ") + MakerText() +
           QStringLiteral(". All rights reserved.");
}
