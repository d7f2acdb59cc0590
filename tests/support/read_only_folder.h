// A folder, or a single file, this process can read but not write while the guard lives, as
// for a user without the right to write it.
#pragma once

#include <QString>

// Takes the write bits from the folder and the files in it; a process that runs as root also
// gives up, for its own thread, the capabilities that would override them. Once the guard goes
// the capabilities are back, and the folder and its files can be written by their owner again.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether writing is refused now (a new file in the folder cannot be made).
    bool holds() const;

private:
    QString folder_;
    bool caps_lowered_ = false;
};

// One file made read-only (its folder stays writable), as a user makes it with chmod while a
// copy of the program runs; root gives up the same capabilities for this thread meanwhile.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& file);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Whether writing the file is refused now.
    bool holds() const;

private:
    QString file_;
    bool caps_lowered_ = false;
};
