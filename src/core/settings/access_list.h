// Who may read and write the settings file, as the system decides it (its owner, access list,
// group and permissions): whether a user may write it, and the same access given to a file a
// save keeps beside it, which its maker owns.
#pragma once

#include <QByteArray>
#include <sys/stat.h>
#include <sys/types.h>

namespace qurel::core {

// Whether the user uid may write the file at path (no link; st: its status), as the system decides:
// root, its owner, a user its access list or its group (the user's groups as the system lists
// them) lets write it, or any user where others may.
bool may_write_file(uid_t uid, const QByteArray& path, const struct stat& st);

// Gives the file open as companion (made by this process, mode 0600) the access the file at path
// gives (no link; st: its status), none more: its owner, every user and group its access list
// names, its group and others may read and write the companion as they may the file, and its
// maker too. Where the maker may not give the companion the file's group, the maker's group
// gets nothing (a member whom the file lets do what others may do gets less). Where the file
// system keeps no access lists and the maker is not the file's owner and of its group, the
// companion stays readable by its maker alone. False where it could not be given either way.
bool give_access_of(int companion, const QByteArray& path, const struct stat& st);

} // namespace qurel::core
