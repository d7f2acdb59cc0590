/*
 * Reads the program's stored settings at the start and saves them at the end. The readers take
 * values leniently and fall back to defaults; put_shutdown_settings hands the window, option and
 * column values to the settings store. write_shutdown_settings then takes the writes, syncs them
 * to the file, and deals with the user when that fails: it offers a retry while the file is locked
 * and otherwise reports the reason and drops what is pending.
 */
#include "mainwin/shell_settings.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/writes.h"

#include <QList>
#include <QScopeGuard>
#include <algorithm>

namespace qurel::mainwin {

namespace {
const QString kNoSection;
const QString kGeneral = QStringLiteral("general");
const QString kOptions = QStringLiteral("options");
const QString kCom = QStringLiteral("com");
const QString kColWidth = QStringLiteral("colwidth");

QString flag_text(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }
} // namespace

QString model_reminder_text() {
    return QStringLiteral("Important: please make sure that you select the correct scanner "
                          "model for correct memory layout!\r\n\r\n"
                          "Select Setup _ Scanner Model to select your scanner model.\r\n\r\n"
                          "For more information please refer to the JIX404 software manual "
                          "under Help _ Open Manual.");
}

int count_start_up() {
    const double stored =
        leading_number(read_setting(QStringLiteral("modelpopup"), QStringLiteral("0x"), kGeneral));
    // The sum is made and clamped as a double before the conversion, so a huge stored number
    // cannot overflow the int. Once the count reaches kReminderCap it stays there.
    const int count = int(std::clamp(stored + 1, double(INT_MIN), double(kReminderCap)));
    settings_change(
        [count] { write_setting(QStringLiteral("modelpopup"), QString::number(count), kGeneral); });
    return count;
}

qint16 stored_sub_model() {
    const double v =
        leading_number(read_setting(QStringLiteral("sub_model"), QStringLiteral("0"), kCom));
    // Accepts whole numbers from 0 to kLastSubModel; -1 or 2.5 gives 0. The range tests come first
    // because converting a double that does not fit an int is undefined.
    return (v >= 0 && v <= kLastSubModel && v == int(v)) ? qint16(v) : qint16(0);
}

// Options 0 and 1 have defaults of their own and the others share one. The last index is
// kStoredOptions itself, so the options array must hold at least kStoredOptions + 1 entries.
void read_options() {
    ProgramState& s = state();
    s.options[0] = read_setting(QStringLiteral("optie0"), QStringLiteral("testx"), kOptions);
    s.options[1] = read_setting(QStringLiteral("optie1"), QStringLiteral("1x"), kOptions);
    for (int i = 2; i <= kStoredOptions; ++i)
        s.options[size_t(i)] =
            read_setting(QStringLiteral("optie%1").arg(i), QStringLiteral("x"), kOptions);
}

// Hands over the values without syncing; write_shutdown_settings does that. Option 0 and widths[0]
// are not written, as both loops start at 1.
void put_shutdown_settings(const ShutdownValues& v, const QList<int>& widths) {
    const ProgramState& s = state();
    write_setting(QStringLiteral("checkupdates"), flag_text(v.check_updates), kNoSection);
    write_setting(QStringLiteral("wleft"), QString::number(v.left), kNoSection);
    write_setting(QStringLiteral("wtop"), QString::number(v.top), kNoSection);
    write_setting(QStringLiteral("wwidth"), QString::number(v.width), kNoSection);
    write_setting(QStringLiteral("wheight"), QString::number(v.height), kNoSection);
    write_setting(QStringLiteral("wstate"), QString::number(v.window_state), kNoSection);
    write_setting(QStringLiteral("browser_show"), flag_text(v.browser_show), kNoSection);
    // A browser position below 250 is stored as 250, so 120 becomes 250 while 400 stays.
    write_setting(QStringLiteral("browser_left"), QString::number(std::max(v.browser_pos, 250)),
                  kNoSection);
    // With other models nothing is written here, so the sub-model stored earlier is left in place.
    if (s.modelnumber == 75 || s.modelnumber == 100 || s.modelnumber == 125)
        write_setting(QStringLiteral("sub_model"), QString::number(s.sub_model), kCom);
    for (int i = 1; i <= kStoredOptions; ++i)
        write_setting(QStringLiteral("optie%1").arg(i), s.options[size_t(i)], kOptions);
    for (int i = 1; i < widths.size(); ++i)
        write_setting(QStringLiteral("ccol_width%1").arg(i), QString::number(widths[i]), kColWidth);
}

namespace {

// Tells the user of the values the session gave up, by name, where there are any: the file
// could not keep them as they are (whichever sync found it), while the rest was saved.
void tell_given_up() {
    const QStringList keys = take_given_up_settings();
    if (keys.isEmpty()) return;
    // One key and several keys need different wording; the phrase completes "the file cannot keep"
    // in the message below.
    const QString values =
        keys.size() == 1
            ? QStringLiteral("the value %1 as it is, so it was not saved").arg(keys.front())
            : QStringLiteral("the values %1 as they are, so they were not saved")
                  .arg(keys.join(QStringLiteral(", ")));
    prompter().message(QStringLiteral("Not every setting could be saved to %1: the file cannot "
                                      "keep %2. The other settings of this session are kept.")
                           .arg(settings_file(), values));
}

} // namespace

void tell_settings_strangers() {
    const QStringList strangers = take_settings_strangers();
    // The joined lines lack their last full stop, which the added sentence supplies: "A" and "B"
    // become "A.", a new line, then "B. Remove it ...".
    if (!strangers.isEmpty())
        prompter().message(strangers.join(QStringLiteral(".\n")) +
                           QStringLiteral(". Remove it where you do not know it."));
}

void write_shutdown_settings(SettingsWrites& writes) {
    // The guard runs on each way out of the function, so this message comes after any about the
    // saving itself.
    const auto tell_strangers = qScopeGuard([] { tell_settings_strangers(); });
    // The writes are made once, before the loop; a Retry repeats the sync alone.
    const bool taken = writes.write();
    for (;;) {
        const bool synced = sync_settings();
        const SyncTrouble trouble = last_sync_trouble();
        // Values that were given up still count as a finished save, because the rest reached the
        // file; tell_given_up then names them. If the writes were not taken, even a good sync does
        // not end here, and the function goes on to report the failure.
        if (taken && (synced || trouble.kind == SyncTrouble::Kind::GivenUp)) {
            tell_given_up();
            return;
        }
        // Only a lock is worth a question, since it may go away. Any other trouble leaves the loop
        // for the final message.
        if (trouble.kind != SyncTrouble::Kind::Busy &&
            trouble.kind != SyncTrouble::Kind::LeftBehind)
            break;
        // The file is locked (by another copy of the program saving its settings, or by a lock
        // left behind that lapses or that the user may remove): a Retry may go through.
        const SettingsQuestionOpen question;
        const auto answer = prompter().ask(
            QStringLiteral("The settings could not be saved to %1: %2. Retry to save them once "
                           "more, or Cancel to end without this session's settings.")
                .arg(settings_file(), trouble.why),
            QString(), Prompter::Buttons::RetryCancel, Prompter::Icon::Warning);
        // Any answer but Retry ends the attempt. The pending settings are dropped so that nothing
        // saves them later, which would contradict what the user chose.
        if (answer != Prompter::Answer::Retry) {
            drop_pending_settings();
            return;
        }
    }
    // The reason is looked for in three places: the last sync, then the write itself, which
    // matters when the sync had no trouble but the writes were not taken, and last a fixed phrase,
    // so the message is not left without a reason.
    QString why = last_sync_trouble().why;
    if (why.isEmpty()) why = settings_write_problem();
    if (why.isEmpty()) why = QStringLiteral("the file could not be written");
    prompter().message(
        QStringLiteral("The settings could not be saved to %1: %2. This session's settings are "
                       "not kept.")
            .arg(settings_file(), why));
    drop_pending_settings(); // so the end writes none of them after all
}

} // namespace qurel::mainwin
