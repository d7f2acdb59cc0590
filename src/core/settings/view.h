// What a copy of the program knows of its settings file: the file's content as it was at the
// last look, in a file in memory of this copy's own that QSettings reads. QSettings reads a file
// again only where its size or time changed since it last read it, which another copy's write
// of the same size within one tick of the file system's clock does not show (a second on ext2,
// two on FAT), nor one that cannot set the file's times. The view compares the content itself,
// and where it changed gives its own file a time it never had before, so QSettings always reads
// what the look found.
//
// QSettings reads a file's sections one at a time, as keys are asked for: a key is looked for
// only in the section whose name begins its path the longest way, so before the rest is read it
// misses a key typed in another section (a full path in the General section, a section
// "[Software\Qurel]" beside "[Software]"), and which of two lines of one key wins depends on
// the order of the questions. The view has QSettings read every section of each content it
// shows (in the order of their names, as the program's start reads the file) before anything
// else asks for a value, so every question gets the answer the whole file gives.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;
class QTemporaryFile;

namespace qurel::core {

class SettingsView {
public:
    // An empty view.
    SettingsView();
    ~SettingsView();
    SettingsView(const SettingsView&) = delete;
    SettingsView& operator=(const SettingsView&) = delete;

    // The file's values as the last look found them, read whole. Nothing is ever written
    // through it.
    QSettings& settings() { return *settings_; }

    // The keys QSettings reaches in the content shown (settings/values.h), in code-unit order.
    const QStringList& keys() const { return keys_; }

    // Looks at the file, at file (the settings path, which the system follows, or the file it
    // leads to): its values from now on are what it holds now (none where it is missing). A
    // file that cannot be read, or that is no plain file (a FIFO, which would keep the look
    // waiting, a folder, a device), leaves the view as it was (Unreadable, and why).
    enum class Look {
        Same,
        Changed,
        Unreadable
    };
    Look look(const QString& file, QString* why = nullptr);

    // The file's bytes as the last look found them, or as show gave them.
    const QByteArray& content() const { return shown_; }

    // Shows content, as the file will hold it once written: a look that finds the file holding
    // it is Same. False where there is no room for it (the view stays as it was).
    bool show(const QByteArray& content);

private:
    int fd_ = -1; // the file QSettings reads (in memory); -1 where none could be made
    std::unique_ptr<QTemporaryFile> spare_; // where no file in memory can be reached
    QByteArray shown_;                      // what it holds
    QStringList keys_;
    std::unique_ptr<QSettings> settings_;
};

} // namespace qurel::core
