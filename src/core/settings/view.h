// What a copy of the program knows of its settings file: the file's content as it was at the
// last look, in a file in memory of this copy's own that QSettings reads. QSettings reads a file
// again only where its size or time changed since it last read it, which another copy's write
// of the same size within one tick of the file system's clock does not show (a second on ext2,
// two on FAT), nor one that cannot set the file's times. The view compares the content itself,
// and where it changed gives its own file a time it never had before, so QSettings always reads
// what the look found.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSettings;
class QTemporaryFile;

namespace qurel::core {

class SettingsView {
public:
    // An empty view, for the settings file at path.
    explicit SettingsView(const QString& path);
    ~SettingsView();
    SettingsView(const SettingsView&) = delete;
    SettingsView& operator=(const SettingsView&) = delete;

    // The file's values as the last look found them. Nothing is ever written through it.
    QSettings& settings() { return *settings_; }

    // Looks at the file: its values from now on are what it holds now (none where it is
    // missing). A file that cannot be read, or that is no plain file (a FIFO, which would keep
    // the look waiting, a folder, a device), leaves the view as it was (Unreadable, and why).
    enum class Look {
        Same,
        Changed,
        Unreadable
    };
    Look look(QString* why = nullptr);

    // The file's bytes as the last look found them, or as show gave them.
    const QByteArray& content() const { return shown_; }

    // Shows content, as the file will hold it once written: a look that finds the file holding
    // it is Same. False where there is no room for it (the view stays as it was).
    bool show(const QByteArray& content);

private:
    QString path_;
    int fd_ = -1; // the file QSettings reads (in memory); -1 where none could be made
    std::unique_ptr<QTemporaryFile> spare_; // where no file in memory can be reached
    QByteArray shown_;                      // what it holds
    std::unique_ptr<QSettings> settings_;
};

} // namespace qurel::core
