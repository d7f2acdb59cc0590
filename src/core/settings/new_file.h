// A new file made beside another, nameless until its content is whole, where the file system
// can (a kill before then leaves nothing), else under a name given for it; then it takes that
// name. What a save writes (the new content, or the earlier content kept beside the file for a
// save in place) is made so.
#pragma once

#include <QByteArray>
#include <sys/types.h>

namespace qurel::core {

class NewFile {
public:
    // Made in folder with mode, nameless or under name.
    NewFile(const QByteArray& folder, const QByteArray& name, mode_t mode);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int fd() const { return fd_; } // -1 where none could be made (errno says why)
    bool nameless() const { return nameless_; }

    // Gives the whole file its name (it has it already where it was made with it); false
    // where it could not.
    bool take_name(const QByteArray& name) const;

    // Forgets the file: a nameless one is gone as it is closed, a named one is removed.
    void discard(const QByteArray& name);

private:
    int fd_ = -1;
    bool nameless_ = false;
};

// Writes all of content to the open file fd from offset on, again after a signal; false where
// it could not.
bool write_all(int fd, const QByteArray& content, off_t offset = -1);

} // namespace qurel::core
