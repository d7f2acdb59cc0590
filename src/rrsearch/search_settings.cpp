/*
 * Carries the search window's column widths and state choices to and from the settings; widths are
 * checked when they are loaded, not when they are saved.
 */
#include "rrsearch/search_settings.h"

#include "core/lenient_number.h"
#include "core/settings/store.h"
#include "webservice/rr_settings.h"

namespace qurel::rrsearch {

namespace {

const QString kGridSection = QStringLiteral("grid");
constexpr const char* kStateNames[] = {"rr_src_state_text", "rr_src_state1_text",
                                       "rr_src_state2_text"};

QString width_name(int column) { return QStringLiteral("listwidth") + QString::number(column); }

} // namespace

ColumnWidths load_column_widths() {
    ColumnWidths widths{};
    for (int n = 1; n <= kVisibleResultColumns; ++n) {
        // The "x" stands in for a missing key and has no leading number, so a missing width takes
        // the same path as a non-numeric one.
        double w = leading_number(read_setting(width_name(n), QStringLiteral("x"), kGridSection));
        if (w <= 0) w = kDefaultColumnTwips;
        // The cap is applied while the value is still a double, so a huge stored number cannot
        // overflow the int; 12000 gives 10000.
        widths[std::size_t(n - 1)] = int(std::min<double>(w, kMaxColumnTwips));
    }
    return widths;
}

void save_column_widths(const ColumnWidths& widths) {
    for (int n = 1; n <= kVisibleResultColumns; ++n)
        write_setting(width_name(n), QString::number(widths[std::size_t(n - 1)]), kGridSection);
}

std::array<QString, 3> load_state_texts() {
    std::array<QString, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] =
            get_rr_setting(QLatin1String(kStateNames[i]), QLatin1String(kStatePrompt) + u'x');
    return texts;
}

void save_state_choices(const std::array<StateChoice, 3>& lists) {
    // Without a real first state the earlier stored choices stay, those of the second and third
    // lists included.
    if (lists[0].index < 1) return;
    for (std::size_t i = 0; i < lists.size(); ++i)
        save_rr_setting(QLatin1String(kStateNames[i]),
                        lists[i].index < 0 ? QString() : lists[i].text);
    save_rr_setting(QStringLiteral("rr_src_state_lindex"), QString::number(lists[0].index));
    save_rr_setting(QStringLiteral("rr_src_state_id"), QString::number(lists[0].id));
}

} // namespace qurel::rrsearch
