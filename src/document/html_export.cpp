/*
 * Turns one grid into a complete HTML page and saves it. write_html picks the grid from the
 * program state, a talkgroup bank going before a channel bank, and hands it to html_page, which
 * builds text and touches no file. The page grows as a list of lines: a title block, a heading row
 * taken from grid row 0, then one table row per further grid row. The td, th and tdr helpers only
 * open a cell and its font, so the code using them must append the closing tags.
 */
#include "document/html_export.h"

#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "core/text_file.h"
#include "grid/grid.h"

namespace qurel::document {

namespace {

constexpr int kFixedColumns = 4; // columns 1..4 are always written
constexpr int kLastColumn = 12;

// A tag whose pieces alternate between literal text and attribute values; values are
// enclosed in double quotes.
QString tag(std::initializer_list<const char*> pieces) {
    // Pieces at odd positions are the values: "<td><font size=", "2", ">" gives <td><font
    // size="2">. Two literals in a row would shift the alternation and quote the wrong piece.
    // Values are not escaped here, so document text goes through esc instead.
    QString out;
    bool value = false;
    for (const char* p : pieces) {
        out += value ? u'"' + QLatin1String(p) + u'"' : QString::fromLatin1(p);
        value = !value;
    }
    return out;
}

QString td() { return tag({"<td><font size=", "2", " face=", "Arial,Helvetica", ">"}); }
QString th() {
    return tag({"<th nowrap bgcolor=", "#404070", "><font size=", "2", " face=", "Arial,Helvetica",
                " color=", "#FFFFFF", ">"});
}
QString tdr() {
    return tag({"<td nowrap align=", "Right", "><font size=", "2", " face=", "Arial,Helvetica",
                " color=", "#000000", ">"});
}
const char kCellEnd[] = "&nbsp;</font></td>";

QString esc(const QString& text) { return text.toHtmlEscaped(); }

// Column c exists only when the grid has at least c + 1 columns, because column 0 holds the row
// label. With 8 columns, 5 to 7 are written and 8 to 12 are left out.
bool column_shown(const Grid& g, int c) { return c <= kFixedColumns || g.cols() >= c + 1; }

} // namespace

QString html_page(const Grid& g, bool talkgroups, const QString& bank_name,
                  const QString& file_name, const QDate& date) {
    QStringList l;
    l << QStringLiteral("<html>") << QStringLiteral("<head>") << QStringLiteral("<title></title>")
      << QStringLiteral("</head>");
    l << tag({"<body bgcolor=", "#FFFFFF", ">"});
    l << tag({"<font face=", "Arial,Helvetica", " size=", "12", ">"});
    l << QStringLiteral("<b>") + esc(bank_name) + QStringLiteral("</b>");
    l << QStringLiteral("</font>") << QStringLiteral("<br><br>")
      << QStringLiteral("<!-- HEADER -->");
    l << tag({"<table border=", "0", " cellspacing=", "1", " cellpadding=", "0", ">"});
    l << QStringLiteral("<tr>") << td() + QStringLiteral("<b>Filename:</b></font></td>")
      << td() + QStringLiteral("&nbsp;") + esc(file_name) + QStringLiteral("</font></td>")
      << QStringLiteral("</tr>");
    l << QStringLiteral("<tr>") << td() + QStringLiteral("<b>Date:</b></font></td>")
      << td() + QStringLiteral("&nbsp;") + date.toString(QStringLiteral("MM-dd-yyyy")) +
             QStringLiteral("</font></td>")
      << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("<br>");
    l << QStringLiteral("<!-- Grid header -->");
    l << tag({"<table border=", "0", " cellspacing=", "2", " cellpadding=", "2", ">"});
    l << QStringLiteral("<tr>");
    // Column 0 gets a fixed "#" heading, whatever the grid's own corner cell contains.
    l << th() + QStringLiteral("<b>#</b>&nbsp;</font></th>");
    // The data rows use the same column_shown test, which keeps headings and cells aligned.
    for (int c = 1; c <= kLastColumn; ++c)
        if (column_shown(g, c))
            l << th() + QStringLiteral("<b>") + esc(g.text(0, c)) +
                     QStringLiteral("</b>&nbsp;</font></th>");
    l << QStringLiteral("</tr>");
    l << QStringLiteral("<!-- Data -->");
    // Row 0 was already used for the headings; a grid with no other row yields a table without
    // data.
    for (int r = 1; r < g.rows(); ++r) {
        l << tag({"<tr bgcolor=", "#EEEEFF", ">"});
        l << tdr() + esc(g.text(r, 0)) + QLatin1String(kCellEnd);
        const QString freq = g.text(r, 1);
        // Channel frequencies get their unit, but an empty one gets a blank cell so that no lone
        // "MHz" appears. Talkgroup pages show column 1 as it is.
        if (talkgroups)
            l << tdr() + esc(freq) + QLatin1String(kCellEnd);
        else if (!freq.isEmpty())
            l << tdr() + esc(freq) + QStringLiteral("&nbsp;MHz</font></td>");
        else
            l << td() + QLatin1String(kCellEnd);
        // Starts at 2 because column 1 was written above.
        for (int c = 2; c <= kLastColumn; ++c)
            if (column_shown(g, c)) l << tdr() + esc(g.text(r, c)) + QLatin1String(kCellEnd);
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>") << QStringLiteral("<hr>");
    l << tag({"<font size=", "2", " face=", "Arial,Helvetica", " color=", "#000000", ">"}) +
             esc(QString::fromLatin1(kHtmlFooter)) + QStringLiteral("</font>");
    l << QStringLiteral("</body>") << QStringLiteral("</html>");
    // join puts line ends only between the lines, so the last one is added by hand.
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool write_html(const Document& doc, const QString& file_name, int page_index, const QDate& date) {
    const ProgramState& s = state();
    // A negative bank number means that no such page is shown.
    const bool talkgroups = s.cur_tg_bank >= 0;
    const Grid* g = talkgroups ? doc.trunkgrid(s.cur_tg_bank)
                               : (s.cur_freq_bank >= 0 ? doc.convgrid(s.cur_freq_bank) : nullptr);
    if (!g) {
        prompter().message(QStringLiteral("html export error, please select a grid first."));
        return false;
    }
    // Returns without a message, unlike the missing grid above; the caller sees only false.
    if (file_name.isEmpty() || !file_name.contains(u'.')) return false;
    // An index outside the bank table leaves the title empty instead of reading past the array.
    const QString bank_name = (page_index >= 0 && page_index < kBankTableEntries)
                                  ? doc.bank_names[size_t(page_index)]
                                  : QString();
    const FileWrite w =
        write_text_file(file_name, html_page(*g, talkgroups, bank_name, file_name, date));
    if (!w.ok)
        prompter().ask(QStringLiteral("The web page could not be saved:\r\n") + file_name +
                           QStringLiteral("\r\n") + w.error,
                       s.edition_name, Prompter::Buttons::Ok, Prompter::Icon::Critical);
    return w.ok;
}

} // namespace qurel::document
