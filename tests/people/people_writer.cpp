// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the program's card index at work, for the tests that run
// several at once or kill one in the middle of a save:
//
//   people_writer add FILE PREFIX COUNT   keeps PREFIX 1 .. PREFIX COUNT, one save each
//   people_writer churn FILE              renames the first person, saving, until killed;
//                                         a line on standard output after each save
#include "people/people_store.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        return 2;
    PeopleStore store(arguments[2]);
    if (!store.load()) {
        std::fprintf(stderr, "%s\n", qPrintable(store.takeNotice()));
        return 1;
    }
    if (arguments[1] == QLatin1String("add") && arguments.size() == 5) {
        const int count = arguments[4].toInt();
        for (int i = 1; i <= count; ++i) {
            store.add(QStringLiteral("%1 %2").arg(arguments[3]).arg(i), {1900 + i, 1 + i % 12, 1 + i % 28}, {});
        }
        // A change that met the other copy holding the lock past the wait
        // is kept and saved with the next one; the last is retried.
        for (int retry = 0; retry < 20 && !store.savePending(); ++retry) {
        }
        return store.hasUnsaved() ? 1 : 0;
    }
    if (arguments[1] == QLatin1String("churn")) {
        for (int round = 0;; ++round) {
            const std::string id = store.people().front().id;
            store.rename(id, QStringLiteral("Переименованный %1").arg(round));
            std::printf("saved %d\n", round);
            std::fflush(stdout);
        }
    }
    return 2;
}
