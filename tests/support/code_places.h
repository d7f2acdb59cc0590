// The places of a kind in the program's own code, for the tests whose tables must list every
// one of them: how many times each file of src/ holds a match of a pattern.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>

// By file (its path below the source folder, "src/..."), the matches of pattern, outside the
// files whose paths start with one of outside.
std::map<QString, int> places_in_code(const QRegularExpression& pattern,
                                      const QStringList& outside = {});
