#include "rrimport/row_texts.h"

#include <algorithm>

namespace qurel::rrimport {

namespace {

// The block: one unit with the count (bits 0-14) and the wide mark (bit 15), then an end a
// text: one unit (bit 15 the null mark, bits 0-14 the end) or, when some end needs more than
// 15 bits, two units (bit 15 of the first the null mark, 31 bits of end), then the texts.
constexpr char16_t kMark = 0x8000;
constexpr char16_t kLow15 = 0x7fff;

// Writes the block for n texts into block: text(i) gives text i as a view, is_null(i) whether
// it is a null one. The texts must not lie in block.
template <class Text, class IsNull>
void encode_into(QString& block, qsizetype n, Text text, IsNull is_null) {
    n = std::min(n, RowTexts::kMaxCount);
    qsizetype total = 0;
    for (qsizetype i = 0; i < n; ++i)
        total += text(i).size();
    const bool wide = total > kLow15;
    const qsizetype start = 1 + n * (wide ? 2 : 1);
    block.resize(start + total); // keeps the room of a block no one else shares
    char16_t* out = reinterpret_cast<char16_t*>(block.data());
    out[0] = char16_t(n) | (wide ? kMark : 0);
    qsizetype end = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QStringView t = text(i);
        std::copy(t.utf16(), t.utf16() + t.size(), out + start + end);
        end += t.size();
        const char16_t null = is_null(i) ? kMark : 0;
        if (wide) {
            out[1 + 2 * i] = char16_t((end >> 16) & kLow15) | null;
            out[2 + 2 * i] = char16_t(end & 0xffff);
        } else {
            out[1 + i] = char16_t(end) | null;
        }
    }
}

} // namespace

RowTexts::RowTexts(const QStringList& texts) { assign(texts); }

void RowTexts::assign(const QStringList& texts) {
    if (texts.isEmpty()) {
        block_.clear();
        return;
    }
    encode_into(
        block_, texts.size(), [&](qsizetype i) { return QStringView(texts[i]); },
        [&](qsizetype i) { return texts[i].isNull(); });
}

qsizetype RowTexts::size() const { return block_.isEmpty() ? 0 : block_.at(0).unicode() & kLow15; }

bool RowTexts::wide() const { return block_.at(0).unicode() & kMark; }

qsizetype RowTexts::texts_start() const { return 1 + size() * (wide() ? 2 : 1); }

qsizetype RowTexts::end_of(qsizetype i) const {
    if (!wide()) return block_.at(1 + i).unicode() & kLow15;
    return (qsizetype(block_.at(1 + 2 * i).unicode() & kLow15) << 16) |
           block_.at(2 + 2 * i).unicode();
}

bool RowTexts::null_at(qsizetype i) const {
    return block_.at(wide() ? 1 + 2 * i : 1 + i).unicode() & kMark;
}

QStringView RowTexts::view(qsizetype i) const {
    if (null_at(i)) return QStringView();
    const qsizetype begin = i == 0 ? 0 : end_of(i - 1);
    return QStringView(block_).sliced(texts_start() + begin, end_of(i) - begin);
}

QString RowTexts::at(qsizetype i) const {
    if (null_at(i)) return QString();
    const QStringView v = view(i);
    return QString(v.data(), v.size());
}

void RowTexts::set(qsizetype i, const QString& text) {
    // the new block is made from the old one, which it then replaces
    QString block;
    encode_into(
        block, size(), [&](qsizetype k) { return k == i ? QStringView(text) : view(k); },
        [&](qsizetype k) { return k == i ? text.isNull() : null_at(k); });
    block_ = std::move(block);
}

} // namespace qurel::rrimport
