#include "services/ApplicationFolder.h"
#include "services/FileExists.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace chomper {
namespace {

TEST(FileTest, TrueOnlyForAnExistingFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("Data1.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    EXPECT_TRUE(FileExists(dir.filePath("Data1.dat")));
    EXPECT_FALSE(FileExists(dir.filePath("Data2.dat")));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.filePath("pipe")));
    EXPECT_FALSE(FileExists(""));
}

TEST(ApplicationFolder, IsTheProgramsFolderWithoutATrailingSeparator)
{
    const QString folder = ApplicationFolder();
    EXPECT_FALSE(folder.endsWith('/'));
    EXPECT_TRUE(
        QFileInfo(folder + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).isFile());
}

}  // namespace
}  // namespace chomper
