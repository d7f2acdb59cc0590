// A temporary folder in memory, for files a test writes many times (every save of a settings
// file waits for the disk, and hundreds take seconds): in /dev/shm where the test may mount file
// systems (support/private_mounts.h), where /dev/shm is a file system of the test's own, which
// goes with the test however it ends, the helpers it started too. Elsewhere (a chroot, a user
// without the right) it lies in the temporary folder, on disk: a test cut off (a crash, a
// time-out) leaves nothing in memory either way.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A new temporary folder, its name led by name.
std::unique_ptr<QTemporaryDir> folder_in_memory(const QString& name);

// Whether those folders go with the test however it ends (/dev/shm is the test's own); false
// where the test may not mount (a chroot, a user without the right): they are on disk, and stay
// where the test is cut off.
bool memory_goes_with_test();
