// Another program's compaction of a database, for the tests of the programs that start meanwhile:
// the database marked in use as pressolite marks it, for the time given. Prints "ready" once it
// holds the database.
// Usage: held_compaction <database> <milliseconds>
#include "storage/Compaction.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    QCoreApplication app(argc, argv);
    const storage::Compaction held(QString::fromLocal8Bit(argv[1]));
    std::puts("ready");
    std::fflush(stdout);
    QThread::msleep(std::strtoul(argv[2], nullptr, 10));
    return 0;
}
