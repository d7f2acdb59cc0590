/*
 * Picks frequencies out of free text and delivers them to the grid or the clipboard. The text is
 * cut into words, each split into its digits and its letters; words without a point and words
 * judged to be tones drop out, and the rest pass through the model's frequency check. The click
 * handler runs this on the clipboard text, writes the result down the grid in single mode, and
 * then replaces the clipboard text with the list.
 */
#include "mainwin/paste_freqs.h"

#include "core/freq_check.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "grid/grid.h"
#include "grid/grid_edit_support.h"
#include "model/tone_tables.h"

#include <algorithm>
#include <array>

namespace qurel::mainwin {

namespace {

constexpr double kLowestFrequency = 25; // MHz; checked values at or below it are dropped
constexpr int kListedTones = kStandardTones;

// Words that announce a tone, in upper case.
constexpr std::array<const char*, 7> kToneWords = {"PL",   "DPL",  "CTCSS", "CTC",
                                                   "TONE", "TSQL", "HZ"};
// Tones are written with one decimal, frequencies with three or more; a number beside a tone
// word counts as a tone up to this many decimals.
constexpr int kToneDecimals = 1;
constexpr int kBesideToneWordDecimals = 2;

bool is_tone_word(const QString& label) {
    return std::any_of(kToneWords.begin(), kToneWords.end(),
                       [&](const char* w) { return label == QLatin1String(w); });
}

// A word of the text: the digits and points it holds (number) and the rest (label).
struct Word {
    QString number;
    QString label;
};

// Everything that sorts before the point (control characters, space, comma, plus, hyphen) ends a
// word, and so does the slash: "151.4/155.2" is two words. A colon does not; it becomes part of
// the label.
bool separates(QChar c) {
    const ushort u = c.unicode();
    return u < '.' || u == '/';
}

QList<Word> words_of(const QString& text) {
    QList<Word> words;
    Word w;
    bool open = false;
    // The added space closes the last word, which would otherwise be lost when the text ends
    // without a separator.
    for (QChar c : text + QLatin1Char(' ')) {
        if (separates(c)) {
            if (open) words << w;
            w = Word();
            open = false;
            continue;
        }
        open = true;
        if (c.isDigit() && c.unicode() < 128)
            w.number += c;
        else if (c == QLatin1Char('.'))
            w.number += c;
        else
            w.label += c.toUpper();
    }
    return words;
}

int decimals_of(const QString& number) {
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(number.size() - point - 1);
}

// Entry 0 of the list is skipped. The loop stops at kListedTones or at the end of the model's
// list, whichever comes first.
bool equals_listed_tone(double value) {
    const auto& tones = ctcss_list(state().modelnumber);
    for (int i = 1; i <= kListedTones && i < int(tones.size()); ++i)
        if (!tones[i].isEmpty() && leading_number(tones[i]) == value) return true;
    return false;
}

bool is_tone_word_alone(const Word* w) {
    return w && w->number.isEmpty() && is_tone_word(w->label);
}

bool is_tone(const Word& word, const Word* before, const Word* after) {
    const int decimals = decimals_of(word.number);
    if (is_tone_word(word.label)) return true;
    // The neighbour must be a bare tone word: "PL 100.00" is a tone, while "PL 156.700" has three
    // decimals and stays a frequency.
    if (decimals <= kBesideToneWordDecimals &&
        (is_tone_word_alone(before) || is_tone_word_alone(after)))
        return true;
    return decimals <= kToneDecimals && equals_listed_tone(leading_number(word.number));
}

} // namespace

QStringList paste_freqs(const QString& text) {
    QStringList list;
    QList<double> values;
    const QList<Word> words = words_of(text);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        if (!w.number.contains(QLatin1Char('.')) || leading_number(w.number) <= 0) continue;
        const Word* before = i > 0 ? &words[i - 1] : nullptr;
        const Word* after = i + 1 < words.size() ? &words[i + 1] : nullptr;
        if (is_tone(w, before, after)) continue;
        QString token = w.number;
        const QString checked = check_freq(token);
        const double value = leading_number(checked);
        // Duplicates are found by the numeric value of the checked text, so spellings that differ
        // in trailing zeros still give one entry.
        if (checked.isEmpty() || value <= kLowestFrequency || values.contains(value)) continue;
        list << checked;
        values << value;
    }
    return list;
}

FreqPasteResult paste_frequencies(Grid* grid, QString& caption) {
    FreqPasteResult result;
    ClipboardService& clipboard = *services().clipboard;
    result.entries = paste_freqs(clipboard.text());
    if (result.entries.isEmpty()) return result;
    if (caption == QLatin1String(kPasteMulti)) {
        caption = QString::fromLatin1(kPasteSingle);
    } else if (grid) {
        // Row 0 is never written. With the cursor on row 3 of a grid of 6 rows, five entries fill
        // rows 3 to 5 and the last two reach the clipboard alone.
        const int first = std::max(grid->row(), 1);
        for (int i = 0; i < result.entries.size() && first + i < grid->rows(); ++i)
            if (write_cell(*grid, first + i, 1, result.entries[i])) ++result.written;
        if (result.written > 0) mark_modified();
    }
    clipboard.set_text(result.entries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return result;
}

} // namespace qurel::mainwin
