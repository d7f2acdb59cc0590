/*
 * Changes the texts of flag cells and lock-out lists for the search range editor. The list is
 * altered only after a frequency has passed the check, the duplicate test and the size limit, in
 * that order.
 */
#include "tools/searcheditor/editor_actions.h"

#include "core/freq_check.h"
#include "core/freq_format.h"
#include "core/services.h"
#include "tools/searcheditor/editor_state.h"

#include <algorithm>

namespace qurel::tools {

namespace {
constexpr qint16 kLockoutDigits = 8; // "0146.5250"
constexpr qint16 kLockoutPoint = 5;
} // namespace

// "Off" is accepted but not written back: it turns "On", and the next toggle gives " ".
QString toggled_flag(const QString& cell) {
    if (cell.isEmpty() || cell == u" " || cell == u"Off") return kFlagOn;
    if (cell == kFlagOn) return QStringLiteral(" ");
    return cell;
}

LockoutAdd add_lockout(QStringList& list, QString& box) {
    // Checked on a copy, so a refused entry stays in the box as typed.
    QString value = box;
    const FreqCheck checked = check_freq_detailed(value);
    if (!checked.accepted()) {
        // The check beeps on a zero or unreadable value; an empty box it passes in silence.
        if (checked.outcome != FreqCheck::Outcome::Refused) beep();
        return LockoutAdd::Refused;
    }
    QString text = checked.text;
    // The list holds formatted texts, so 146.525 must become 0146.5250 before contains() can find
    // its twin.
    box = format_freq(text, kLockoutDigits, kLockoutPoint);
    if (list.contains(box)) {
        beep();
        return LockoutAdd::Duplicate;
    }
    if (list.size() >= kEditorLockoutEntries) {
        beep();
        return LockoutAdd::Full;
    }
    // Leading zeros make text order match numeric order: 0146.5250 comes before 0851.0000.
    // lower_bound relies on the list being sorted already.
    list.insert(std::lower_bound(list.begin(), list.end(), box) - list.begin(), box);
    box.clear();
    return LockoutAdd::Added;
}

} // namespace qurel::tools
