/*
 * Keeps at most one Qt translation installed in the application, picks it by the name of the
 * language file and swaps it only when the locale changes.
 */
#include "language/mdlQtTranslations.h"

#include "language/mdlLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>
#include <utility>

QString QtLocaleOf(const QString& languageFile) {
    static constexpr std::array<std::pair<const char*, const char*>, 3> Locales{{
        {"GERMAN", "de"},
        {"FRENCH", "fr"},
        {"ITALIAN", "it"},
    }};
    const QString name = LanguageName(languageFile).toUpper();
    for (const auto& [language, locale] : Locales)
        if (name == QLatin1String(language)) return QString::fromLatin1(locale);
    return QString();
}

void LoadQtTranslations(const QString& languageFile) {
    static std::unique_ptr<QTranslator> installed;
    static QString installedLocale;
    if (!QCoreApplication::instance()) return;
    const QString locale = QtLocaleOf(languageFile);
    // The settings are read again after every Options OK: the same language
    // keeps the translation it has.
    if (installed && locale == installedLocale) return;
    // The old translator is taken out before it is destroyed, and also when the new language has
    // none, so Qt returns to its built-in English.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (locale.isEmpty()) return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + locale,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    // Qt does not take ownership, so the static pointer must keep the translator alive. After a
    // failed load nothing is stored, and the next call tries again.
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    installedLocale = locale;
}
