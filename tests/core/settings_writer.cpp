// A second instance of the program for the settings store's test: opens a settings file,
// says "ready", waits for a line on its input, then stores its keys one by one, each written
// to the file at once, as a running instance does. With "write-back" it reads the keys before
// it says "ready" and then stores each as it read it, as an instance's end writes back values
// it never changed.
//
// settings_writer <file> <key prefix> <keys> <milliseconds between keys> [write-back]
// QUREL_SETTINGS_PATIENCE_MS, where set, is how long a sync waits for another copy's.
#include "core/program_state.h"
#include "core/settings/lock.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <cstdio>

using namespace qurel::core;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5 && args.size() != 6) {
        std::fputs("usage: settings_writer <file> <key prefix> <keys> <gap ms> [write-back]\n",
                   stderr);
        return 2;
    }
    const QString key_path = QStringLiteral("Software\\Qurel\\JIX404\\writers");
    const int keys = args[3].toInt();
    const unsigned long gap_ms = args[4].toULong();
    if (const QByteArray patience = qgetenv("QUREL_SETTINGS_PATIENCE_MS"); !patience.isEmpty())
        set_settings_lock_patience(std::chrono::milliseconds(patience.toLongLong()));
    set_settings_file(args[1]);
    reg_get_value(kRootCurrentUser, key_path, QStringLiteral("none")); // the file is open now
    QStringList values;
    for (int k = 0; k < keys; ++k) {
        const QString name = args[2] + QString::number(k);
        values << (args.size() == 6 ? reg_get_value(kRootCurrentUser, key_path, name).toString()
                                    : name);
    }
    std::puts("ready");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin)) return 3;
    for (int k = 0; k < keys; ++k) {
        const QString name = args[2] + QString::number(k);
        if (!settings_change([&] { reg_set_text(kRootCurrentUser, key_path, name, values[k]); }) ||
            state().reg_last_result != kRegOk) {
            std::fprintf(stderr, "settings_writer: the store took no value of %s (result %d)\n",
                         qPrintable(name), int(state().reg_last_result));
            return 1;
        }
        if (!sync_settings()) {
            std::fprintf(stderr, "settings_writer: the sync of %s said false: %s\n",
                         qPrintable(name), qPrintable(last_sync_trouble().why));
            return 1;
        }
        if (gap_ms > 0) QThread::msleep(gap_ms);
    }
    return 0;
}
