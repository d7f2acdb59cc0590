// The update check's tables and status-page reading: page names, own version lines, the
// verdict of a status page and the web-link flags it carries.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QVector>

namespace qurel::mainwin {

// What a status page says about the running program.
enum class UpdateVerdict {
    NoRelease,  // the page names no release (an error page, an empty answer)
    Current,    // the newest release is this one or older
    NewVersion, // a newer release exists
};

// The keys of a status page besides the version lines.
struct StatusFlags {
    bool web_link = false;   // "TESTWEBLINK=1", "=2" or "=4": stored as "waarde1"
    bool web_link_3 = false; // "TESTWEBLINK3=1" or "TESTWEBLINK4=1": stored as "waarde3"
};

// The status page name of a model code ("jix404" for 100), or "" when it has none.
QString status_page_name(qint16 model, bool rs_edition);

// The own version line of a model code ("LATESTVERSION=2.01.001" for 100), or "" when the
// model has none (it then always counts as current).
QString own_version_line(qint16 model, bool rs_edition);

// The download page group of a model code ("jix404" for 100, "radioshack" for the shared
// RadioShack families, "general" for codes without a page of their own).
QString download_page_name(qint16 model, bool rs_edition);

// The numbers of a dotted version ("2.01.001" gives 2, 1, 1); reading stops at the first
// character that is neither a digit nor a point. Empty when the text starts with neither.
QVector<int> version_numbers(const QString& text);

// Reads a status page: the release it names under the own line's key (or under
// "LATESTVERSION=" when that key is absent) compared by number with the own version.
UpdateVerdict read_status_page(const QString& page, qint16 model, bool rs_edition);

// The web-link flags of a status page.
StatusFlags read_status_flags(const QString& page);

} // namespace qurel::mainwin
