// Another program on the settings file that saves through QSettings alone (as an earlier edition
// of the program still running would): stores one value and syncs, taking QSettings' own lock,
// then says "saved", or "failed <status>" where QSettings did not save it.
//
// qsettings_writer <file> <key> <value>
#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: qsettings_writer <file> <key> <value>\n", stderr);
        return 2;
    }
    QSettings settings(args[1], QSettings::IniFormat);
    settings.setValue(args[2], args[3]);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        std::puts("saved");
    else
        std::printf("failed %d\n", int(settings.status()));
    std::fflush(stdout);
    return 0;
}
