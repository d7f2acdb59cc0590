/*
 * Builds and reads the text keys of row hits, and stores hits in order of arrival. The items live
 * in a vector with a set of their non-empty keys beside it; add and clear change both together,
 * which is how a repeated key is noticed. The clipboard text is made from the same items.
 */
#include "tools/find/hit_list.h"

namespace qurel::tools {

namespace {

constexpr int kRowStart = 1; // 0-based positions in the key
constexpr int kRowDigits = 5;
constexpr int kBankStart = 8;
constexpr int kBankDigits = 3;

// The digits at the start of a piece of the key, as a number; empty when there are none.
std::optional<int> leading_digits(QStringView piece) {
    int value = 0;
    int n = 0;
    for (QChar ch : piece) {
        // isDigit also accepts digits of other scripts, which the subtraction below could not
        // convert, so a character above '9' ends the number.
        if (!ch.isDigit() || ch.unicode() > '9') break;
        value = value * 10 + (ch.unicode() - '0');
        ++n;
    }
    if (n == 0) return std::nullopt;
    return value;
}

QChar kind_letter(HitKind kind) {
    return kind == HitKind::Channel ? QLatin1Char('c') : QLatin1Char('t');
}

} // namespace

// The widths are minimums, so the fixed positions hold for rows up to 99999 and banks up to 999.
// Row 12 of bank 3 as a duplicate gives "c00012-b003".
QString make_hit_key(HitKind kind, int row, bool duplicate, int bank) {
    return QString(kind_letter(kind)) +
           QStringLiteral("%1").arg(row, kRowDigits, 10, QLatin1Char('0')) +
           (duplicate ? QStringLiteral("-b") : QStringLiteral("-*")) +
           QStringLiteral("%1").arg(bank, kBankDigits, 10, QLatin1Char('0'));
}

std::optional<HitKey> read_hit_key(const QString& key) {
    // The bank number starts at position 8, so a shorter key, such as the "b03" of a switched-off
    // bank, is refused.
    if (key.size() <= kBankStart) return std::nullopt;
    const QChar kind = key.at(0);
    if (kind != QLatin1Char('c') && kind != QLatin1Char('t')) return std::nullopt;
    const auto row = leading_digits(QStringView(key).mid(kRowStart, kRowDigits));
    const auto bank = leading_digits(QStringView(key).mid(kBankStart, kBankDigits));
    if (!row || !bank) return std::nullopt;
    HitKey out;
    out.kind = kind;
    out.row = *row;
    out.bank = *bank;
    out.duplicate = key.indexOf(QLatin1String("-b"), kRowStart) > 0;
    return out;
}

// The returned pointer is good only until the next add or clear, because a growing vector may move
// its items.
Hit* HitList::add(const QString& key, const QString& text) {
    if (!key.isEmpty()) {
        if (keys_.contains(key)) return nullptr;
        keys_.insert(key);
    }
    Hit& h = items_.emplace_back();
    h.key = key;
    h.text = text;
    return &h;
}

void HitList::clear() {
    items_.clear();
    keys_.clear();
}

void HitList::uncheck_all() {
    for (Hit& h : items_)
        h.checked = false;
}

void HitList::check_all() {
    for (Hit& h : items_)
        h.checked = true;
}

bool HitList::any_checked() const {
    for (const Hit& h : items_)
        if (h.checked) return true;
    return false;
}

QString hit_list_text(const HitList& list, int last_sub) {
    const QString tab = QStringLiteral("\t");
    QString out;
    for (const Hit& h : list.items()) {
        out += h.text + tab;
        // A last_sub above kHitSubItems is cut to it, which keeps the index inside the array.
        for (int i = 1; i <= last_sub && i <= kHitSubItems; ++i)
            out += h.sub[size_t(i)] + tab;
        out += QStringLiteral("\r\n");
    }
    return out;
}

} // namespace qurel::tools
