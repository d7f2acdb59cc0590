/*
 * Stores an image as separate byte arrays and translates 1-based positions into a record and a
 * byte through the RecordShape. Typed writes pass through write to set_bytes, the one place that
 * checks and changes bytes by position; typed reads go through byte. Records start out empty, so
 * set_record or set_records_from must fill them before a positional write can succeed. ImageText
 * reads the same fields from one joined array.
 */
#include "image/record_image.h"

namespace qurel::image {

namespace {

constexpr int kMaxNumberBytes = 4;

bool number_width(int length) { return length >= 1 && length <= kMaxNumberBytes; }

quint32 number_of(QByteArrayView bytes) {
    // Starts at the highest byte, the last one: bytes 44, 1 give 1 x 256 + 44 = 300.
    quint32 n = 0;
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        n = (n << 8) | quint8(bytes[i]);
    return n;
}

bool fits(quint32 value, int length) {
    // The length test must come first, since shifting a 32-bit value by 32 is undefined. For two
    // bytes the limit is 65536.
    return length >= kMaxNumberBytes || value < (quint32(1) << (8 * length));
}

} // namespace

QByteArray le_bytes(quint32 value, int length) {
    QByteArray out(length, '\0');
    // Bytes beyond the fourth keep the zero they were filled with.
    for (int i = 0; i < length && i < kMaxNumberBytes; ++i, value >>= 8)
        out[i] = char(value & 0xFF);
    return out;
}

// Only the address of the shape is kept, so the shape must outlive the image.
RecordImage::RecordImage(const RecordShape& shape)
    : shape_(&shape), records_(size_t(shape.last_record + 1)) {}

const QByteArray& RecordImage::record(int r) const {
    // A static empty array gives the returned reference something lasting to point to.
    static const QByteArray kNone;
    return r >= 0 && r < int(records_.size()) ? records_[size_t(r)] : kNone;
}

bool RecordImage::set_record(int r, const QByteArray& bytes) {
    if (r < 0 || r >= int(records_.size())) return false;
    records_[size_t(r)] = bytes;
    return true;
}

void RecordImage::clear() {
    for (auto& r : records_)
        r.clear();
}

void RecordImage::set_records_from(const QByteArray& joined, int first, int last) {
    const int size = shape_->record_size;
    // The joined data begins with record first_joined, so that record is cut from offset 0.
    // Records outside the array are skipped by set_record.
    for (int r = first; r <= last; ++r)
        set_record(r, joined.mid(qsizetype(r - shape_->first_joined) * size, size));
}

QByteArray RecordImage::joined() const {
    QByteArray out;
    out.reserve(shape_->image_bytes());
    // Records are appended at their actual length, so positions in the result agree with image
    // positions only while each earlier record is full.
    for (int r = shape_->first_joined; r <= shape_->last_joined; ++r)
        out.append(records_[size_t(r)]);
    return out;
}

bool RecordImage::joined_position(int pos) const {
    return pos >= 1 && pos <= shape_->image_bytes();
}

std::optional<quint8> RecordImage::byte(int pos) const {
    if (!joined_position(pos)) return std::nullopt;
    const QByteArray& r = records_[size_t(shape_->record_of(pos))];
    const int b = shape_->byte_in_record(pos);
    // With 16-byte records position 17 is byte 1 of the second joined record; if that record is
    // empty, there is no byte to give.
    if (b > r.size()) return std::nullopt;
    return quint8(r[b - 1]);
}

bool RecordImage::set_byte(int pos, quint8 value) {
    return set_bytes(pos, QByteArrayView(reinterpret_cast<const char*>(&value), 1));
}

bool RecordImage::set_bytes(int pos, QByteArrayView bytes) {
    const int last = pos + int(bytes.size()) - 1;
    if (bytes.isEmpty()) return joined_position(pos);
    if (!joined_position(pos) || !joined_position(last)) return false;
    const RecordShape& s = *shape_;
    // Every record touched must be full before the first byte changes, so a run across records is
    // written whole or not at all.
    for (int r = s.record_of(pos); r <= s.record_of(last); ++r)
        if (records_[size_t(r)].size() != s.record_size) return false;
    for (int i = 0; i < bytes.size(); ++i) {
        const int p = pos + i;
        records_[size_t(s.record_of(p))][s.byte_in_record(p) - 1] = bytes[i];
    }
    return true;
}

std::optional<QByteArray> RecordImage::bytes(int pos, int count) const {
    QByteArray out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto b = byte(pos + i);
        if (!b) return std::nullopt;
        out.append(char(*b));
    }
    return out;
}

bool RecordImage::write(ByteField f, QByteArrayView bytes) {
    return bytes.size() == f.length && set_bytes(f.pos, bytes);
}

std::optional<quint32> RecordImage::number(ByteField f) const {
    if (!number_width(f.length)) return std::nullopt;
    const auto b = read(f);
    if (!b) return std::nullopt;
    return number_of(*b);
}

bool RecordImage::set_number(ByteField f, quint32 value) {
    // Width and value are checked before writing: 300 is refused for a one-byte field instead of
    // being cut to 44.
    return number_width(f.length) && fits(value, f.length) && write(f, le_bytes(value, f.length));
}

std::optional<bool> RecordImage::bit(BitField f) const {
    const auto b = byte(f.pos);
    if (!b) return std::nullopt;
    // With several mask bits, one set bit is enough for true.
    return (*b & f.mask) != 0;
}

bool RecordImage::set_bit(BitField f, bool on) {
    const auto b = byte(f.pos);
    if (!b) return false;
    return set_byte(f.pos, on ? quint8(*b | f.mask) : quint8(*b & ~f.mask));
}

std::optional<quint8> ImageText::at(int pos) const {
    if (pos < 1 || pos > data_.size()) return std::nullopt;
    return quint8(data_[pos - 1]);
}

std::optional<quint32> ImageText::number(ByteField f) const {
    // The full field must lie inside the data, because sliced requires a valid range; text, in
    // contrast, lets mid shorten the result.
    if (!number_width(f.length) || f.pos < 1 || f.last() > data_.size()) return std::nullopt;
    return number_of(QByteArrayView(data_).sliced(f.pos - 1, f.length));
}

std::optional<bool> ImageText::bit(BitField f) const {
    const auto b = at(f.pos);
    if (!b) return std::nullopt;
    return (*b & f.mask) != 0;
}

QByteArray ImageText::text(ByteField f) const {
    return f.pos < 1 ? QByteArray() : data_.mid(f.pos - 1, f.length);
}

} // namespace qurel::image
