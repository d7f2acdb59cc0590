#include "core/settings/access_list.h"

#include <QByteArray>
#include <QList>
#include <QVarLengthArray>
#include <QtEndian>
#include <algorithm>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace qurel::core {

namespace {

// The system's access list as it keeps it in the attribute: a version, then entries of a tag,
// the permissions (read 4, write 2, run 1) and the user or group they name.
constexpr const char* kAccessAttribute = "system.posix_acl_access";
constexpr quint32 kVersion = 2;
constexpr qsizetype kHeaderSize = 4;
constexpr qsizetype kEntrySize = 8;
enum Tag : quint16 {
    kOwner = 0x01, // the file's owner
    kUser = 0x02,  // a user named
    kOwningGroup = 0x04,
    kGroup = 0x08, // a group named
    kMask = 0x10,  // what the users named and the groups may do at most
    kOthers = 0x20
};
constexpr quint16 kWrite = 2;
constexpr quint16 kReadWrite = 6;
constexpr quint32 kNoId = quint32(-1);

struct Entry {
    quint16 tag;
    quint16 perm;
    quint32 id;
};

// The file's access list, or where it has none (or one this code cannot read), the three
// entries of its permissions. The system looks at a list only where the permissions of the
// file's group (the list's mask) give something: where they give nothing, the permissions alone
// decide, for the users and groups the list names too.
QList<Entry> entries_of(const QByteArray& path, const struct stat& st) {
    uchar list[4096];
    const ssize_t size = ::lgetxattr(path.constData(), kAccessAttribute, list, sizeof list);
    QList<Entry> entries;
    if ((st.st_mode & S_IRWXG) != 0 && size >= kHeaderSize &&
        (size - kHeaderSize) % kEntrySize == 0 && qFromLittleEndian<quint32>(list) == kVersion) {
        for (qsizetype at = kHeaderSize; at < size; at += kEntrySize)
            entries.append({qFromLittleEndian<quint16>(list + at),
                            qFromLittleEndian<quint16>(list + at + 2),
                            qFromLittleEndian<quint32>(list + at + 4)});
        return entries;
    }
    return {{kOwner, quint16((st.st_mode >> 6) & 7), kNoId},
            {kOwningGroup, quint16((st.st_mode >> 3) & 7), kNoId},
            {kOthers, quint16(st.st_mode & 7), kNoId}};
}

// What an entry lets do, its mask applied where the system applies it.
quint16 granted(const Entry& e, const QList<Entry>& entries) {
    if (e.tag != kUser && e.tag != kOwningGroup && e.tag != kGroup) return e.perm;
    const auto mask = std::find_if(entries.cbegin(), entries.cend(),
                                   [](const Entry& m) { return m.tag == kMask; });
    return mask == entries.cend() ? e.perm : quint16(e.perm & mask->perm);
}

// The groups of the user uid: this process's own where it is that user, else the ones the
// system lists for its name.
QList<gid_t> groups_of(uid_t uid) {
    QList<gid_t> groups;
    if (uid == ::geteuid()) {
        const int count = ::getgroups(0, nullptr);
        groups.resize(std::max(count, 0));
        if (count > 0 && ::getgroups(count, groups.data()) != count) groups.clear();
        groups.append(::getegid());
        return groups;
    }
    struct passwd entry {};
    struct passwd* found = nullptr;
    QVarLengthArray<char, 1024> buffer(16384);
    if (::getpwuid_r(uid, &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found)
        return groups;
    int count = 64;
    for (int tries = 0; tries < 2; ++tries) {
        groups.resize(count);
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) >= 0) {
            groups.resize(count);
            return groups;
        }
    }
    return {found->pw_gid};
}

} // namespace

bool may_write_file(uid_t uid, const QByteArray& path, const struct stat& st) {
    if (uid == 0 || uid == st.st_uid) return true;
    const QList<Entry> entries = entries_of(path, st);
    for (const Entry& e : entries)
        if (e.tag == kUser && e.id == uid) return granted(e, entries) & kWrite;
    const QList<gid_t> groups = groups_of(uid);
    bool in_a_group = false;
    bool group_writes = false;
    for (const Entry& e : entries) {
        const gid_t gid = e.tag == kOwningGroup ? st.st_gid : gid_t(e.id);
        if ((e.tag != kOwningGroup && e.tag != kGroup) || !groups.contains(gid)) continue;
        in_a_group = true;
        group_writes = group_writes || (granted(e, entries) & kWrite);
    }
    if (in_a_group) return group_writes;
    return std::any_of(entries.cbegin(), entries.cend(),
                       [](const Entry& e) { return e.tag == kOthers && (e.perm & kWrite); });
}

bool give_access_of(int companion, const QByteArray& path, const struct stat& st) {
    struct stat made {};
    if (::fstat(companion, &made) != 0) return false;
    // (of the file's group where its maker may give it that: a member of it, or root)
    if (made.st_gid != st.st_gid && ::fchown(companion, uid_t(-1), st.st_gid) == 0)
        made.st_gid = st.st_gid;
    const QList<Entry> entries = entries_of(path, st);
    std::map<quint32, quint16> users;  // beside its maker, who may read and write it
    std::map<quint32, quint16> groups; // its own group among them
    quint16 others = 0;
    for (const Entry& e : entries) {
        const quint16 may = granted(e, entries) & kReadWrite;
        if (e.tag == kOwner && st.st_uid != made.st_uid) users[st.st_uid] |= may;
        if (e.tag == kUser && e.id != made.st_uid) users[e.id] |= may;
        if (e.tag == kOwningGroup) groups[st.st_gid] |= may;
        if (e.tag == kGroup) groups[e.id] |= may;
        if (e.tag == kOthers) others = may;
    }
    // (the maker's group, where the file names it not, gets nothing: its members that the file
    // lets do what others may do get less here, never more)
    const auto own = groups.find(made.st_gid);
    const quint16 own_group = own == groups.end() ? 0 : own->second;
    if (own != groups.end()) groups.erase(own);
    if (users.empty() && groups.empty())
        return ::fchmod(companion, mode_t(0600 | own_group << 3 | others)) == 0;
    QList<Entry> list{{kOwner, kReadWrite, kNoId}};
    quint16 mask = own_group;
    for (const auto& [uid, may] : users) {
        list.append({kUser, may, uid});
        mask |= may;
    }
    list.append({kOwningGroup, own_group, kNoId});
    for (const auto& [gid, may] : groups) {
        list.append({kGroup, may, gid});
        mask |= may;
    }
    // (where the list gives nothing, the system does not look at it, and would give the users
    // and groups it names what it gives others: then it gives others nothing either)
    if (mask == 0) others = 0;
    list.append({kMask, mask, kNoId});
    list.append({kOthers, others, kNoId});
    std::vector<uchar> attribute(size_t(kHeaderSize + list.size() * kEntrySize));
    qToLittleEndian(kVersion, attribute.data());
    uchar* at = attribute.data() + kHeaderSize;
    for (const Entry& e : std::as_const(list)) {
        qToLittleEndian(e.tag, at);
        qToLittleEndian(e.perm, at + 2);
        qToLittleEndian(e.id, at + 4);
        at += kEntrySize;
    }
    if (::fsetxattr(companion, kAccessAttribute, attribute.data(), attribute.size(), 0) == 0)
        return true;
    return ::fchmod(companion, 0600) == 0; // (no access lists here: its maker's alone)
}

} // namespace qurel::core
