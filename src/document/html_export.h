// Writing the grid of the page shown as a web page: a title block and one table.
#pragma once

#include "core/namespaces.h"

#include <QDate>
#include <QString>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {

class Document;

// The text shown at the foot of the page.
inline constexpr char kHtmlFooter[] = "Created with the Qurel scanner memory editor";

// The page for a grid (talkgroups: no "MHz" after column 1), with the bank name of
// page_index, the file name and the date as mm-dd-yyyy. Every text taken from the
// document or the name is HTML-escaped. Lines end with CR LF.
QString html_page(const Grid& grid, bool talkgroups, const QString& bank_name,
                  const QString& file_name, const QDate& date);

// Writes the page of the grid shown: the talkgroup grid of cur_tg_bank when a talkgroup
// page is shown, else the channel grid of cur_freq_bank. Without either it shows "html
// export error, please select a grid first."; an empty name or one without "." writes
// nothing. A failed write is shown to the user. True when the file was written.
bool write_html(const Document& doc, const QString& file_name, int page_index,
                const QDate& date = QDate::currentDate());

} // namespace qurel::document
