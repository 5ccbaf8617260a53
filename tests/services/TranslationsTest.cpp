// The language the program speaks, and the boxes in each language: the help and the top-10 table
// fit the smallest screen the game runs on, with their columns lined up.
#include "services/Translations.h"

#include "services/Help.h"
#include "services/HighScores.h"
#include "services/MessageBoxDialog.h"
#include "services/TabbedText.h"
#include "tests/common/InEachLanguage.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/TemporarySettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace chomper {
namespace {

TEST(Translations, TheFirstDesktopLanguageThatIsEnglishOrTranslatedIsSpoken)
{
    const QStringList available{"de", "fr"};
    const struct {
        QStringList desktop;
        const char* spoken;  // "" for English
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"de_AT"}, "de"},
        {{"FR"}, "fr"},
        {{"C"}, ""},
        {{"en-US", "de"}, ""},
        {{"en-GB", "fr-FR"}, ""},
        {{"pt-BR", "fr-FR", "de"}, "fr"},
        {{"pt-BR", "es"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop.join(' ').toStdString());
        EXPECT_EQ(ChooseLanguage(c.desktop, available), QString::fromLatin1(c.spoken));
    }
    EXPECT_EQ(ChooseLanguage({"de-DE"}, {}), "") << "nothing translated: English";
}

TEST(Translations, OnlyTheProgramsTranslationFilesNameLanguages)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"chomper-valdoro_fr.qm",
                             "chomper-valdoro_de.qm",
                             "chomper-valdoro_.qm",
                             "chomper-valdoro_it.ts",
                             "qtbase_es.qm",
                             "chomper-valdoro_nl.qm.part"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("chomper-valdoro_pt.qm")));
    EXPECT_EQ(LanguagesIn(folder.path()), QStringList({"de", "fr"}));
}

TEST(Translations, BuiltBesideTheProgramAndSpokenUntilEnglishIsAskedFor)
{
    EXPECT_EQ(AvailableLanguages(), QStringList({"de", "fr"}));
    const auto topTen = [] { return QCoreApplication::translate("chomper::HighScores", "Top 10 Scores"); };
    // The toolkit's own texts (the name box's Cancel) come in the same language.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const struct {
        const char* language;
        const char* title;
        const char* cancel;
        QString grouped;
    } cases[] = {
        {"de", "Bestenliste – Top 10", "Abbrechen", "123.456.789"},
        {"fr", "Top 10 des scores", "Annuler", QString("123\u202f456\u202f789")},
        {"", "Top 10 Scores", "Cancel", "123,456,789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(UseLanguage(c.language));
        EXPECT_EQ(topTen(), QString::fromUtf8(c.title));
        EXPECT_EQ(cancel(), c.cancel);
        EXPECT_EQ(GroupedAsSpoken("123,456,789"), c.grouped);
    }
    // A language without a translation leaves the program English.
    ASSERT_TRUE(UseLanguage("de"));
    EXPECT_FALSE(UseLanguage("xx"));
    EXPECT_EQ(topTen(), "Top 10 Scores");
    EXPECT_EQ(GroupedAsSpoken("1,000"), "1,000");
}

class BoxesInEachLanguage : public testing::InEachLanguage {};
INSTANTIATE_TEST_SUITE_P(Languages, BoxesInEachLanguage, testing::kLanguages, testing::LanguageName);

// The smallest screen the game window opens on.
constexpr QSize kSmallestScreen(800, 600);

// Where the text after the n-th run of TABs of a line starts.
int AfterTabRun(const QString& line, int run)
{
    qsizetype at = 0;
    for (int r = 0; r < run; ++r) {
        at = line.indexOf('\t', at);
        if (at < 0)
            return static_cast<int>(line.size());
        while (at < line.size() && line[at] == '\t')
            ++at;
    }
    return static_cast<int>(at);
}

// What a box showed: its title, lines and outer size, whether its text had all the room it asks,
// and for each line where the texts after its first and second runs of TABs start.
struct ShownBox {
    QString title;
    QStringList lines;
    QSize size;
    bool bTextWhole = false;
    std::vector<qreal> firstColumn, secondColumn;
};

ShownBox ShowAndRead(const std::function<void()>& show)
{
    ShownBox shown;
    testing::WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<MessageBoxDialog*>(modal);
        ASSERT_NE(box, nullptr);
        shown.title = box->windowTitle();
        shown.lines = box->Text().split("\r\n");
        shown.size = box->frameGeometry().size();
        const TabbedText* view = box->TextView();
        shown.bTextWhole =
            view->width() >= view->sizeHint().width() && view->height() >= view->sizeHint().height();
        for (int i = 0; i < shown.lines.size(); ++i) {
            shown.firstColumn.push_back(view->CharacterX(i, AfterTabRun(shown.lines[i], 1)));
            shown.secondColumn.push_back(view->CharacterX(i, AfterTabRun(shown.lines[i], 2)));
        }
        box->OkButton()->click();
    });
    show();
    return shown;
}

TEST_P(BoxesInEachLanguage, HelpKeepsItsShapeFitsTheScreenAndLinesUpItsKeys)
{
    const ShownBox help = ShowAndRead([] { ShowHelp(nullptr); });
    EXPECT_TRUE(help.bTextWhole);
    EXPECT_LE(help.size.width(), kSmallestScreen.width());
    EXPECT_LE(help.size.height(), kSmallestScreen.height());
    ASSERT_EQ(help.lines.size(), 18);
    for (int blank : {1, 4, 8, 9, 10, 16, 17})
        EXPECT_EQ(help.lines[blank], "") << blank;
    EXPECT_TRUE((help.lines[2] + help.lines[3]).contains("DataX.dat"));
    if (GetParam() != "en") {
        EXPECT_FALSE(help.lines[0].contains("Welcome"));
    }
    for (int i = 11; i < 16; ++i) {
        SCOPED_TRACE(help.lines[i].toStdString());
        EXPECT_TRUE(help.lines[i].startsWith("\t\t"));
        EXPECT_EQ(help.firstColumn[i], help.firstColumn[11]);
        EXPECT_EQ(help.secondColumn[i], help.secondColumn[11]);
    }
}

TEST_P(BoxesInEachLanguage, TheHighScoreFileIsWrittenTheSameInEveryLanguage)
{
    testing::TemporarySettings store;
    ASSERT_TRUE(StoreHighScore(1234567, "Ann").Ok());
    QFile file(store.FileOf("Chomper-Valdoro"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* line : {"[Top%20Scores]", "Score%201=1234567", "[Top%20Names]", "Name%201=Ann"})
        EXPECT_TRUE(text.contains(line)) << line << " in\n" << text.toStdString();
}

TEST_P(BoxesInEachLanguage, TheTopTenTableGroupsScoresAsSpokenInAlignedColumns)
{
    testing::TemporarySettings store;
    {
        QSettings file(store.FileOf("Chomper-Valdoro"), QSettings::IniFormat);
        const char* const names[] = {"Annemarie", "Bob", "Cy"};
        const char* const scores[] = {"123456789", "1234567", "999"};
        for (int i = 0; i < 3; ++i) {
            file.setValue(QString("Top Scores/Score %1").arg(i + 1), scores[i]);
            file.setValue(QString("Top Names/Name %1").arg(i + 1), names[i]);
        }
    }
    const ShownBox table = ShowAndRead([] { ShowHighScores(nullptr); });
    EXPECT_TRUE(table.bTextWhole);
    EXPECT_LE(table.size.width(), kSmallestScreen.width());
    EXPECT_EQ(table.title, QCoreApplication::translate("chomper::HighScores", "Top 10 Scores"));
    ASSERT_EQ(table.lines.size(), 11);
    EXPECT_EQ(table.lines[0], "1.\t\t" + GroupedAsSpoken("123,456,789") + "\t\tAnnemarie");
    for (int i = 1; i < 10; ++i) {
        SCOPED_TRACE(table.lines[i].toStdString());
        EXPECT_EQ(table.firstColumn[i], table.firstColumn[0]);
        EXPECT_EQ(table.secondColumn[i], table.secondColumn[0]);
    }
}

}  // namespace
}  // namespace chomper
