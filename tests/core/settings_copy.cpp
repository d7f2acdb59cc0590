// A copy of the program on a settings file for the settings store's tests of two copies,
// driven line by line on its input; each line gets one line of answer:
//   read <key>           what read_setting gives (default "none")
//   write <key> <value>  a command's write; "ok", or the store's result code
//   sync                 "true" or "false", as sync_settings said
//   sync announcing      the same, with a line "waiting" first where the sync waits for another
//                        copy's (as it begins to)
//   saves <prefix> <n>   n writes of keys <prefix>0 .. <prefix>n-1, each synced at once (the
//                        value is the key's number); a line "saved <key>" after each sync that
//                        said true, "failed <key>" after one that did not, then "done"
//   deny                 the file's folder read-only for this copy, as for a user without the
//                        right to write it ("denied"); "deny file": the file alone, its folder
//                        writable; allow: writable again ("allowed")
//   why                  why the last sync did not write (last_sync_trouble), or "none"
//   hold                 takes the copies' locks of the file as a save does, and holds them
//                        ("held", or "busy" where it could not have them within the patience);
//                        let go: lets go of them ("let go")
//   cut earlier          the next save in place stops for good once the file's earlier content
//                        has its name beside it, and says "cut off" then, for the test to kill
//                        the copy ("cutting")
//   strangers            what the store left alone beside the file, told once
//                        (take_settings_strangers): a line each, then "done"
//   end                  the program's end (its last sync), then "ended"
// The keys are in the section "copies".
//
// settings_copy <file> [<patience>]: patience, in milliseconds, is how long a sync waits for
// another copy's sync (settings/lock.h).
#include "core/program_state.h"
#include "core/settings/file_write.h"
#include "core/settings/lock.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "support/read_only_folder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <unistd.h>

using namespace qurel::core;

namespace {

void answer(const QString& text) {
    std::puts(qPrintable(text));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fputs("usage: settings_copy <file> [<patience>]\n", stderr);
        return 2;
    }
    if (args.size() == 3) set_settings_lock_patience(std::chrono::milliseconds(args[2].toInt()));
    const QString section = QStringLiteral("copies");
    state().edition_name = QStringLiteral("JIX404");
    set_settings_file(args[1]);
    std::optional<ReadOnlyFolder> denied;
    std::optional<ReadOnlyFile> denied_file;
    std::optional<SettingsSyncLock> held;
    char line[16384];
    while (std::fgets(line, sizeof line, stdin)) {
        const QStringList words = QString::fromUtf8(line).simplified().split(u' ');
        const QString verb = words.value(0);
        if (verb == u"read" && words.size() == 2) {
            answer(read_setting(words[1], QStringLiteral("nonex"), section));
        } else if (verb == u"write" && words.size() == 3) {
            settings_change([&] { write_setting(words[1], words[2], section); });
            const qint32 result = state().reg_last_result;
            answer(result == kRegOk ? QStringLiteral("ok") : QString::number(result));
        } else if (verb == u"sync") {
            if (words.value(1) == u"announcing")
                set_settings_lock_wait_observer([] { answer(QStringLiteral("waiting")); });
            answer(sync_settings() ? QStringLiteral("true") : QStringLiteral("false"));
            set_settings_lock_wait_observer({});
        } else if (verb == u"saves" && words.size() == 3) {
            for (int i = 0; i < words[2].toInt(); ++i) {
                const QString key = words[1] + QString::number(i);
                settings_change([&] { write_setting(key, QString::number(i), section); });
                answer((sync_settings() ? QStringLiteral("saved ") : QStringLiteral("failed ")) +
                       key);
            }
            answer(QStringLiteral("done"));
        } else if (verb == u"deny" && words.value(1) == u"file") {
            denied_file.emplace(args[1]);
            answer(denied_file->holds() ? QStringLiteral("denied")
                                        : QStringLiteral("still writable"));
        } else if (verb == u"deny") {
            denied.emplace(QFileInfo(args[1]).absolutePath());
            answer(denied->holds() ? QStringLiteral("denied") : QStringLiteral("still writable"));
        } else if (verb == u"allow") {
            denied.reset();
            denied_file.reset();
            answer(QStringLiteral("allowed"));
        } else if (verb == u"hold") {
            held.emplace(settings_target(args[1]).path, settings_lock_patience());
            answer(held->outcome() == SettingsSyncLock::Outcome::Held ? QStringLiteral("held")
                                                                      : QStringLiteral("busy"));
        } else if (verb == u"let" && words.value(1) == u"go") {
            held.reset();
            answer(QStringLiteral("let go"));
        } else if (verb == u"cut" && words.value(1) == u"earlier") {
            set_settings_in_place_observer([] {
                answer(QStringLiteral("cut off"));
                for (;;)
                    ::pause();
            });
            answer(QStringLiteral("cutting"));
        } else if (verb == u"strangers") {
            for (const QString& stranger : take_settings_strangers())
                answer(stranger);
            answer(QStringLiteral("done"));
        } else if (verb == u"why") {
            const QString why = last_sync_trouble().why;
            answer(why.isEmpty() ? QStringLiteral("none") : why);
        } else if (verb == u"end") {
            set_settings_file(QString()); // the end's own sync, as the application's end runs it
            answer(QStringLiteral("ended"));
            return 0;
        } else {
            answer(QStringLiteral("what?"));
        }
    }
    return 3;
}
