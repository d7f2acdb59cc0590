#include "rrimport/scan_list_500.h"

#include "core/services.h"
#include "rrimport/import_host.h"
#include "rrimport/import_text.h"

namespace qurel::rrimport {

namespace {

constexpr qint16 kRefreshScanLists = 4; // Command11_Click argument after a renaming

QString list_text(int number) { return QLatin1Char('-') + QString::number(number); }

// Scan list `number` named after the category, its box ticked, the window refreshed.
void rename_scan_list(ImportHost& host, int number, const QString& category) {
    host.set_qtext(number + kQtextFirst - 1, category);
    host.set_Check2(number - 1, 1);
    host.Command11_Click(kRefreshScanLists);
}

} // namespace

bool scan_list_chosen(const ImportInput& in, Prompter& prompter) {
    if (in.scan_list_choice != ScanListChoice::Single || in.bank >= 0) return true;
    prompter.message(QString::fromLatin1(kSelectScanList));
    return false;
}

QString scan_list_cell(ImportHost& host, const ImportInput& in,
                       const ScanListCategories& categories, const QString& category) {
    switch (in.scan_list_choice) {
    case ScanListChoice::AssignAll:
        return import_text(in.scan_list_caption);
    case ScanListChoice::Single:
        return list_text(in.bank + 1);
    case ScanListChoice::PerCategory:
        break;
    }
    // The lists show category names with their commas as ";", the category list as sent.
    const QString name = import_text(category);
    if (name.isEmpty()) return QString();
    for (int k = 1; k <= kGroupFilterSlots; ++k) {
        if (import_text(categories[std::size_t(k)]) != name) continue;
        if (in.rename_scanlists) rename_scan_list(host, k, name);
        return list_text(k);
    }
    return QString();
}

} // namespace qurel::rrimport
