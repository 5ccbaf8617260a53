#include "services/HighScores.h"

#include "services/MessageBoxDialog.h"
#include "services/TabbedText.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/TemporarySettings.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace chomper {
namespace {

using testing::RunAnswering;
using testing::SeenBox;
using Entry = std::pair<QString, QString>;  // stored score text, name

const char* const kPrompt = "You made the Top 10 Scoring List! Enter your name for recording...";

using testing::TemporarySettings;

// Ranks 1 up, as the program stores them.
void Seed(const TemporarySettings& store, const std::vector<Entry>& entries)
{
    QSettings file(store.FileOf("Chomper-Valdoro"), QSettings::IniFormat);
    for (size_t i = 0; i < entries.size(); ++i) {
        file.setValue(QString("Top Scores/Score %1").arg(i + 1), entries[i].first);
        file.setValue(QString("Top Names/Name %1").arg(i + 1), entries[i].second);
    }
}

std::vector<Entry> Stored(const TemporarySettings& store)
{
    QSettings file(store.FileOf("Chomper-Valdoro"), QSettings::IniFormat);
    std::vector<Entry> entries;
    for (int i = 1; i <= 10; ++i)
        entries.emplace_back(file.value(QString("Top Scores/Score %1").arg(i), "absent").toString(),
                             file.value(QString("Top Names/Name %1").arg(i), "absent").toString());
    return entries;
}

TEST(HighScores, AnEmptyStoreHasNoHighScores)
{
    TemporarySettings store;
    const auto seen = RunAnswering([] { ShowHighScores(nullptr); }, std::nullopt);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].bInput);
    EXPECT_EQ(seen[0].title, "Chomper-Valdoro");
    EXPECT_EQ(seen[0].text, "There are no High Scores at this time.");
    EXPECT_FALSE(seen[0].bWarningIcon);
}

TEST(HighScores, TheTableReadsWholeNumbersAndLeavesAnyOtherEntryOut)
{
    TemporarySettings store;
    Seed(store,
         {{"900", "Ann"},
          {" 800 ", "Bob"},
          {"seven", "Cy"},
          {"6.5", "Di"},
          {"99999999999", "Ed"},
          {"", "Flo"},
          {"700", "Gus"}});
    const auto seen = RunAnswering([] { ShowHighScores(nullptr); }, std::nullopt);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text,
              "1.\t\t900\t\tAnn\r\n2.\t\t800\t\tBob\r\n3.\t\t700\t\tGus\r\n4.\t\t0\t\t\r\n"
              "5.\t\t0\t\t\r\n6.\t\t0\t\t\r\n7.\t\t0\t\t\r\n8.\t\t0\t\t\r\n9.\t\t0\t\t\r\n"
              "10.\t\t0\t\t\r\n");
}

TEST(HighScores, TheTableListsTenRanksInColumns)
{
    TemporarySettings store;
    Seed(store, {{"123456789", "Ann"}, {"1234567", "Bob"}, {"10000", "Cy"}, {"999", "Di"}, {"0", "Ed"}});
    std::vector<QString> lines;
    std::vector<qreal> nameColumn, scoreColumn;
    testing::WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<MessageBoxDialog*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Top 10 Scores");
        EXPECT_FALSE(box->HasWarningIcon());
        const QStringList all = box->Text().split("\r\n");
        for (int i = 0; i < all.size(); ++i) {
            lines.push_back(all[i]);
            const qsizetype score = all[i].indexOf("\t\t") + 2;
            const qsizetype name = all[i].lastIndexOf("\t\t") + 2;
            scoreColumn.push_back(box->TextView()->CharacterX(i, static_cast<int>(score)));
            nameColumn.push_back(box->TextView()->CharacterX(i, static_cast<int>(name)));
        }
        box->OkButton()->click();
    });
    ShowHighScores(nullptr);

    const std::vector<QString> expect{"1.\t\t123,456,789\t\tAnn",
                                      "2.\t\t1,234,567\t\tBob",
                                      "3.\t\t10,000\t\tCy",
                                      "4.\t\t999\t\tDi",
                                      "5.\t\t0\t\tEd",
                                      "6.\t\t0\t\t",
                                      "7.\t\t0\t\t",
                                      "8.\t\t0\t\t",
                                      "9.\t\t0\t\t",
                                      "10.\t\t0\t\t",
                                      ""};
    EXPECT_EQ(lines, expect);
    ASSERT_EQ(nameColumn.size(), 11u);
    for (size_t i = 1; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scoreColumn[i], scoreColumn[0]);
        EXPECT_EQ(nameColumn[i], nameColumn[0]);
        EXPECT_GT(nameColumn[i], scoreColumn[i]);
    }
}

TEST(HighScores, AScoreThatEntersIsNamedStoredAndShown)
{
    const struct {
        const char* what;
        std::vector<Entry> before;
        int32_t lScore;
        std::optional<QString> answer;
        std::vector<Entry> after;
    } cases[] = {
        {"first score in an empty store",
         {},
         250,
         "  Ann Lee  ",
         {{"250", "Ann Lee"},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""}}},
        {"equal to the third goes below it and the tenth drops out",
         {{"900", "A"},
          {"800", "B"},
          {"700", "C"},
          {"600", "D"},
          {"500", "E"},
          {"400", "F"},
          {"300", "G"},
          {"200", "H"},
          {"150", "I"},
          {"100", "J"}},
         700,
         "New",
         {{"900", "A"},
          {"800", "B"},
          {"700", "C"},
          {"700", "New"},
          {"600", "D"},
          {"500", "E"},
          {"400", "F"},
          {"300", "G"},
          {"200", "H"},
          {"150", "I"}}},
        {"cancel records the score under an empty name",
         {{"900", "A"}},
         901,
         std::nullopt,
         {{"901", ""},
          {"900", "A"},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""},
          {"0", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporarySettings store;
        Seed(store, c.before);
        const auto seen = RunAnswering([&] { CheckHighScore(nullptr, c.lScore); }, c.answer);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_TRUE(seen[0].bInput);
        EXPECT_EQ(seen[0].title, "Chomper-Valdoro");
        EXPECT_EQ(seen[0].text, kPrompt);
        EXPECT_EQ(seen[0].defaultText, "");
        EXPECT_FALSE(seen[1].bInput);
        EXPECT_EQ(seen[1].title, "Top 10 Scores");
        EXPECT_EQ(Stored(store), c.after);
    }
}

TEST(HighScores, AScoreThatDoesNotBeatTheTenthChangesNothing)
{
    const struct {
        const char* what;
        std::vector<Entry> before;
        int32_t lScore;
    } cases[] = {
        {"equal to the tenth", std::vector<Entry>(10, {"500", "Al"}), 500},
        {"below the tenth", std::vector<Entry>(10, {"500", "Al"}), 499},
        {"zero on an empty store", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporarySettings store;
        Seed(store, c.before);
        const std::vector<Entry> before = Stored(store);
        const auto seen = RunAnswering([&] { CheckHighScore(nullptr, c.lScore); }, "Nobody");
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(Stored(store), before);
    }
}

}  // namespace
}  // namespace chomper
