// The settings store: text settings per edition and section, kept as named values in an INI file.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

namespace qurel::core {

// The root of the value tree that the program uses (the current user's settings). Other
// roots are not kept: a call on them fails with kRegInvalidRoot.
inline constexpr qint32 kRootCurrentUser = qint32(0x80000001u);

// Result codes left in state().reg_last_result by reg_get_value and reg_set_value.
inline constexpr qint32 kRegOk = 0;
inline constexpr qint32 kRegNoWriter = 1;          // a write outside every SettingsWrites
inline constexpr qint32 kRegNotFound = 2;          // no such key or value
inline constexpr qint32 kRegAccessDenied = 5;      // the settings file cannot be written
inline constexpr qint32 kRegInvalidRoot = 6;       // a root other than kRootCurrentUser
inline constexpr qint32 kRegInvalidParameter = 87; // bad key or value name, number too large

// The key of the edition's settings, "Software\Qurel\<edition_name>", followed by
// "\<section>" when section is not empty.
QString setting_key_path(const QString& section);
// How a user gives a setting by hand, in words to follow: where in the settings file the key's
// line goes (below the line "[Software]", where alone the program reads it, in the spelling the
// file gives that line: "[software]" where it has that alone), and the lines as
// in an example: "[Software]" and the key's line, the value followed by the "x" every stored
// value carries ("Qurel\JIX404\update\statushost=https://example.orgx"). It reads "in the
// settings file ..., find the line that starts with ...", for a sentence that begins with
// "Close the program and, "; what names the value ("The address").
QString settings_by_hand_advice(const QString& section, const QString& key, const QString& example,
                                const QString& what);

// The setting key of section, stored text less its last character. A missing or empty value
// gives default_value less its last character, so callers pass defaults with a trailing "x"
// ("Truex" reads "True", "x" reads ""). A value stored as a number reads as its decimal text
// less its last digit (123 reads "12"). Where the value is missing, the default counts as what
// this copy read (reg_get_value_or).
QString read_setting(const QString& key, const QString& default_value, const QString& section);

// Stores value & "x" as text under key of section; leading blanks are lost, trailing blanks
// stay before the "x". Failures are silent (see state().reg_last_result). Like every write of
// the store, it is taken only inside a window's or a command's writes (settings/writes.h), and
// only a change of this run's is written: a value the run holds so already (the latest it read
// or wrote of it) is not, and the file keeps what another copy wrote meanwhile. What the run
// wrote comes back where the file lost it (at the next sync), or where the run writes it again.
void write_setting(const QString& key, const QString& value, const QString& section);

// A value this copy fills in at start for a setting the file lacks (the data folder): it counts
// as what this copy read, as a default passed to read_setting does.
void note_setting_start(const QString& key, const QString& value, const QString& section);

// How the writes that run now are taken (settings/writes.h runs every write through one): a
// window's start (what they would store goes into start, nothing is written), its close (what
// start holds for a setting is no change) or a command (every write is taken). Runs them; false
// when the store refused one it took (kRegAccessDenied).
struct WriteScope {
    enum class Kind {
        Start,
        Close,
        Command
    };
    Kind kind = Kind::Command;
    QHash<QString, QString>* start = nullptr;
    bool refused = false;
};
bool run_writes(WriteScope scope, const std::function<void()>& writes);

// The starts the windows open now hold (SettingsWrites): by setting, the text its close would
// store unchanged. A command's write moves every start that holds its setting to what the
// command stored, since that is what the file holds for the window from then on: an untouched
// close leaves the command's value, and a value the user types back after it is a change.
void hold_window_start(QHash<QString, QString>* start);
void let_go_window_start(QHash<QString, QString>* start);

// The value name of the key path subkey ("Software\Qurel\JIX404\colwidth", parts separated
// by "\"), both found without regard to letter case: a QString with the stored text up to its
// first NUL, or an int for a value stored as a number. Missing keys and values, and values of
// other kinds, give the empty text.
QVariant reg_get_value(qint32 root, const QString& subkey, const QString& name);

// As reg_get_value, for a caller that falls back to a value of its own where none is stored:
// start_text, the text a write of that value stores, counts as what this copy read. A later
// write of it is no change of this run's, and leaves what another copy wrote meanwhile.
QVariant reg_get_value_or(qint32 root, const QString& subkey, const QString& name,
                          const QString& start_text);

// Stores value under subkey and name, creating the key when needed and keeping the spelling of
// an existing key or value name. A number, or a text that reads as a number as a whole, is
// stored as a 32-bit number (rounded half to even); anything else as its text with leading and
// trailing blanks removed. Returns false, storing nothing, for a number outside 32 bits, a bad
// name or an unwritable store.
bool reg_set_value(qint32 root, const QString& subkey, const QString& name, const QVariant& value);

// Stores text under subkey and name as it is: leading and trailing blanks are kept (the file
// holds such a text quoted), and it is stored as a text even when it reads as a number (one of
// digits alone still reads back as a number). Fails as reg_set_value does.
bool reg_set_text(qint32 root, const QString& subkey, const QString& name, const QString& text);

// The settings file in use now: "<config folder>/Qurel/<edition_name>.ini" in the user's
// configuration folder, unless the tests chose another (set_settings_file, test_hooks.h).
QString settings_file();

// Why the settings file could not be read when it was opened ("" where it could, or where there
// is none yet): a path that is no plain file (a FIFO, a folder, a device), or a file this user
// may not read. The program runs with its defaults then.
QString settings_read_problem();

// Why the settings file cannot be written now, in words for the user ("" when it can).
QString settings_write_problem();

} // namespace qurel::core
