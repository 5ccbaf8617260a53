#pragma once
// The language the program speaks: English as written in the code, or a translation from the
// folder "translations" beside the program, chosen from the desktop's languages.

#include <QString>
#include <QStringList>

namespace chomper {

// The first of the desktop's languages (as QLocale::uiLanguages() lists them: "de-DE", "fr",
// "en-GB") that is English or has a translation among `available` ("de", "fr"); empty for
// English, which is also the answer when none matches.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// The languages with a translation beside the program.
QStringList AvailableLanguages();

// The languages of the program's translations in `folder`, by their file names
// ("chomper-valdoro_de.qm").
QStringList LanguagesIn(const QString& folder);

// Speaks `language` ("de", "fr"; empty for English) from now on; false, and English, when its
// translation cannot be loaded. Windows made afterwards show it.
bool UseLanguage(const QString& language);

// The language UseLanguage last took up ("de"); empty for English.
QString LanguageInUse();

// Speaks the desktop's language, as Qt reads it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
void UseDesktopLanguage();

// A number grouped with commas ("12,345") as the language in use groups it ("12.345" in German).
QString GroupedAsSpoken(const QString& commaGrouped);

}  // namespace chomper
