// Where a test finds the checkout, its test data and the build: read when the test runs, so
// that no compiled test holds a path (a clone in another folder reuses the cached objects), and
// from where the program was when it started.
#pragma once

#include <QString>
#include <QStringView>

// The build folder the running program was built in (the nearest folder above it that holds
// CMakeCache.txt); a file or folder in it.
QString build_dir();
QString build_file(QStringView name);
// The checkout the build was configured from; a file or folder in it.
QString source_dir();
QString source_file(QStringView name);
// A file or folder of tests/data.
QString test_data(QStringView name);
// The program's folder in the build, which holds its shipped files.
QString bin_dir();
// The folder of the running test program, which holds the helper programs built beside it
// (a test starts one as a HelperProcess, support/helper_process.h, which judges how it ended).
QString test_program_dir();
