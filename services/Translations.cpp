#include "services/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <memory>

#include "services/ApplicationFolder.h"

namespace chomper {

namespace {

const QString kPrefix = QStringLiteral("chomper-valdoro_");

QString TranslationsFolder() { return ApplicationFolder() + QStringLiteral("/translations"); }

// The program's translation in use and the toolkit's own for the same language (its dialogs'
// buttons, the name box's menu), and the language they speak.
std::array<std::unique_ptr<QTranslator>, 2>& Installed()
{
    static std::array<std::unique_ptr<QTranslator>, 2> translators;
    return translators;
}

// The language in use and the thousands separator it groups numbers with, asked of its locale once.
struct Spoken {
    QString language;
    QString groupSeparator = QStringLiteral(",");
};

Spoken& SpokenNow()
{
    static Spoken spoken;
    return spoken;
}

}  // namespace

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available)
{
    for (const QString& tag : uiLanguages) {
        // "de-DE", "de_DE" and "de" all ask for German.
        const QString language =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en"))
            return QString();
        if (available.contains(language))
            return language;
    }
    return QString();
}

QStringList AvailableLanguages() { return LanguagesIn(TranslationsFolder()); }

QStringList LanguagesIn(const QString& folder)
{
    QStringList languages;
    // Picked by name here: a name filter builds a pattern matcher first, which costs the start
    // several times the listing itself.
    const QString suffix = QStringLiteral(".qm");
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& file : files) {
        if (file.size() > kPrefix.size() + suffix.size() && file.startsWith(kPrefix) && file.endsWith(suffix))
            languages << file.mid(kPrefix.size()).chopped(suffix.size());
    }
    return languages;
}

bool UseLanguage(const QString& language)
{
    auto& [program, toolkit] = Installed();
    for (std::unique_ptr<QTranslator>* installed : {&program, &toolkit}) {
        if (*installed)
            QCoreApplication::removeTranslator(installed->get());
        installed->reset();
    }
    SpokenNow() = Spoken();
    if (language.isEmpty())
        return true;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(kPrefix + language, TranslationsFolder()))
        return false;
    // Without the toolkit's translation its few texts stay English; the program's own still speak.
    auto qts = std::make_unique<QTranslator>();
    if (qts->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qts.get());
        toolkit = std::move(qts);
    }
    QCoreApplication::installTranslator(ours.get());
    program = std::move(ours);
    SpokenNow() = {language, QLocale(language).groupSeparator()};
    return true;
}

void UseDesktopLanguage()
{
    UseLanguage(ChooseLanguage(QLocale::system().uiLanguages(), AvailableLanguages()));
}

QString LanguageInUse() { return SpokenNow().language; }

QString GroupedAsSpoken(const QString& commaGrouped)
{
    if (SpokenNow().language.isEmpty())
        return commaGrouped;
    QString grouped = commaGrouped;
    return grouped.replace(QLatin1Char(','), SpokenNow().groupSeparator);
}

}  // namespace chomper
