// Stores COUNT high scores from FIRST up, named NAME0, NAME1, ..., one right after the other, as a
// game of its own would: a second process for the store's tests. Exit status 1 when one failed.
#include "services/HighScores.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: high_score_saver FIRST COUNT NAME\n", stderr);
        return 2;
    }
    const int first = QString::fromLocal8Bit(argv[1]).toInt();
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const chomper::StoreOutcome outcome =
            chomper::StoreHighScore(first + i, QString::fromLocal8Bit(argv[3]) + QString::number(i));
        if (!outcome.Ok()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(outcome.sFile), qPrintable(outcome.sProblem));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
