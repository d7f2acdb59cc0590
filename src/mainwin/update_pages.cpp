/*
 * Holds a table of update pages and version lines per model code and reads a fetched status page
 * against it. The three name lookups share pick, which finds the model's row and takes the plain
 * or the rs field. read_status_page cuts the model's own line into key and version, looks for that
 * key in the page and compares the two versions as lists of numbers. Nothing here keeps state
 * between calls, and unknown models give empty texts or a fallback instead of an error.
 */
#include "mainwin/update_pages.h"

#include <algorithm>
#include <array>

namespace qurel::mainwin {

namespace {

// One model code's update pages and own versions; "" where the edition has none.
struct UpdateRow {
    qint16 model;
    const char* page;
    const char* page_rs;
    // Holds the key and the version in one text; read_status_page splits it at the '=' sign, so a
    // filled line must keep the form KEY=number.number.
    const char* version;
    const char* version_rs;
    const char* download;
    const char* download_rs;
};

constexpr char kRadioShack[] = "radioshack";
constexpr char kRadioShackRs[] = "radioshack-rs";
constexpr char kHandhelds[] = "handhelds";

// The array size must follow the number of rows: one row too many does not compile, while one too
// few leaves a zeroed row that answers to model 0.
constexpr std::array<UpdateRow, 18> kRows{{
    {75, "jix75", "", "LATESTVERSION=2.00.001", "", "jix75", ""},
    {96, "jix96", "jix96rs", "LATESTVERSION=1.24.001", "LATESTVERSIONRS=1.23.002", kRadioShack,
     kRadioShackRs},
    {100, "jix404", "jix404rs", "LATESTVERSION=2.01.001", "LATESTVERSIONRS=1.00.002", "jix404",
     "jix404"},
    {101, "jix101", "", "LATESTVERSION=1.05.001", "", "jix101", ""},
    {125, "jix125", "", "LATESTVERSION=2.05.001", "", "jix125", ""},
    {135, "jix135", "jix135rs", "LATESTVERSION=1.22.001", "LATESTVERSIONRS=1.21.001", kRadioShack,
     kRadioShackRs},
    {137, "jix137", "jix137rs", "LATESTVERSION=1.21.001", "LATESTVERSIONRS=1.21.002", kRadioShack,
     kRadioShackRs},
    {160, "jix160", "jix160rs", "LATESTVERSION=1.22.001", "LATESTVERSIONRS=1.21.007", kRadioShack,
     kRadioShackRs},
    {200, "jix2000", "jix2000rs", "LATESTVERSION=1.03.001", "LATESTVERSIONRS=1.02.001", "jix2000",
     "jix2000"},
    {300, "jix300", "jix300rs", "LATESTVERSION=1.22.003", "LATESTVERSIONRS=1.21.007", kRadioShack,
     kRadioShackRs},
    {370, "jix370", "", "LATESTVERSION=1.00.003", "", "jix370", ""},
    {1005, "jix1005", "", "LATESTVERSION=1.00.001", "", kHandhelds, ""},
    {1006, "jix1006", "", "LATESTVERSION=1.01.003", "", kHandhelds, ""},
    {1020, "jix1020", "", "LATESTVERSION=1.04.002", "", kHandhelds, ""},
    {1030, "jix1030", "", "LATESTVERSION=1.01.001", "", "jix1030", ""},
    {1500, "jix1500", "", "LATESTVERSION=0.92.001", "", kHandhelds, ""},
    {5001, "jix5001", "", "LATESTVERSION=0.90.003", "", "jix5001", ""},
    {8200, "jix8200", "", "LATESTVERSION=0.95.002", "", "jix8200", ""},
}};

const UpdateRow* find_row(qint16 model) {
    const auto it = std::find_if(kRows.begin(), kRows.end(),
                                 [model](const UpdateRow& r) { return r.model == model; });
    return it == kRows.end() ? nullptr : &*it;
}

// The two member pointers name the fields to choose between. With page and page_rs, model 96 gives
// "jix96" or, for rs_edition, "jix96rs"; model 75 has no rs page and gives "".
QString pick(qint16 model, bool rs_edition, const char* UpdateRow::*plain,
             const char* UpdateRow::*rs) {
    const UpdateRow* row = find_row(model);
    if (!row) return QString();
    return QString::fromLatin1(rs_edition ? row->*rs : row->*plain);
}

constexpr char kReleaseKey[] = "LATESTVERSION=";

// The version text that follows key in page, or "" when page lacks the key.
QString value_after(const QString& page, const QString& key) {
    const qsizetype at = page.indexOf(key);
    // Returns everything up to the end of the page, not just the line; version_numbers later stops
    // at the line end.
    return at < 0 ? QString() : page.mid(at + key.size());
}

} // namespace

QString status_page_name(qint16 model, bool rs_edition) {
    return pick(model, rs_edition, &UpdateRow::page, &UpdateRow::page_rs);
}

QString own_version_line(qint16 model, bool rs_edition) {
    return pick(model, rs_edition, &UpdateRow::version, &UpdateRow::version_rs);
}

QString download_page_name(qint16 model, bool rs_edition) {
    const QString name = pick(model, rs_edition, &UpdateRow::download, &UpdateRow::download_rs);
    // Covers both an unknown model and a row whose field is "", such as model 75 with rs_edition.
    return name.isEmpty() ? QStringLiteral("general") : name;
}

QVector<int> version_numbers(const QString& text) {
    QVector<int> numbers;
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isDigit()) {
        int n = 0;
        while (i < text.size() && text.at(i).isDigit()) {
            // Capping at each digit keeps a long run of digits from overflowing: the largest value
            // before the cap is 10,000,009, which fits an int.
            n = std::min(n * 10 + text.at(i).digitValue(), 1'000'000);
            ++i;
        }
        numbers.append(n);
        if (i < text.size() && text.at(i) == QLatin1Char('.')) ++i;
    }
    return numbers;
}

UpdateVerdict read_status_page(const QString& page, qint16 model, bool rs_edition) {
    const QString own_line = own_version_line(model, rs_edition);
    const qsizetype eq = own_line.indexOf(QLatin1Char('='));
    // Without an own line eq is -1, so left(0) gives an empty key and the search goes straight to
    // the common one.
    const QString own_key = own_line.left(eq + 1);
    QString release = own_key.isEmpty() ? QString() : value_after(page, own_key);
    // The '=' inside the key keeps "LATESTVERSIONRS=" from matching here.
    if (release.isEmpty()) release = value_after(page, QString::fromLatin1(kReleaseKey));
    const QVector<int> newest = version_numbers(release);
    if (newest.isEmpty()) return UpdateVerdict::NoRelease;
    if (own_line.isEmpty()) return UpdateVerdict::Current;
    const QVector<int> own = version_numbers(own_line.mid(eq + 1));
    // Compares number by number: 1.22.001 against 1.21.007 is decided at 22 and 21. When one list
    // is the start of the other, the shorter counts as older, so 2.01 is older than 2.01.001.
    return std::lexicographical_compare(own.begin(), own.end(), newest.begin(), newest.end())
               ? UpdateVerdict::NewVersion
               : UpdateVerdict::Current;
}

StatusFlags read_status_flags(const QString& page) {
    StatusFlags flags;
    for (const char* key : {"TESTWEBLINK=1", "TESTWEBLINK=2", "TESTWEBLINK=4"})
        flags.web_link = flags.web_link || page.contains(QLatin1String(key));
    for (const char* key : {"TESTWEBLINK3=1", "TESTWEBLINK4=1"})
        flags.web_link_3 = flags.web_link_3 || page.contains(QLatin1String(key));
    return flags;
}

} // namespace qurel::mainwin
