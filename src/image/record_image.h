// The record image every memory-image family builds on: numbered records of a fixed size,
// 1-based image positions across them, checked byte access and typed field descriptors.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

namespace qurel::image {

// How a family's records are numbered and which of them form the joined image.
struct RecordShape {
    int record_size = 0;  // bytes of a full record
    int last_record = 0;  // the array holds records 0 to last_record
    int first_joined = 1; // the record that holds image position 1
    int last_joined = 0;  // the last record of the joined image
    constexpr int joined_records() const { return last_joined - first_joined + 1; }
    constexpr int image_bytes() const { return joined_records() * record_size; }
    // Image position pos (1-based) lies in this record, at this byte (1-based) of it.
    constexpr int record_of(int pos) const { return first_joined + (pos - 1) / record_size; }
    constexpr int byte_in_record(int pos) const { return (pos - 1) % record_size + 1; }
    constexpr int position_of(int record, int byte) const {
        return (record - first_joined) * record_size + byte;
    }
};

// A run of bytes at an image position; numbers in it are stored low byte first.
struct ByteField {
    int pos = 0;
    int length = 1;
    constexpr int last() const { return pos + length - 1; }
    // The field shifted by a number of bytes (the k-th of a row of equal fields ...).
    constexpr ByteField at(int offset) const { return {pos + offset, length}; }
};

// Some bits of one byte at an image position.
struct BitField {
    int pos = 0;
    quint8 mask = 0;
};

class RecordImage {
public:
    explicit RecordImage(const RecordShape& shape);

    const RecordShape& shape() const { return *shape_; }

    // The record's bytes; an empty array for an index outside the array.
    const QByteArray& record(int r) const;
    // Replaces a record; false (nothing changes) for an index outside the array.
    bool set_record(int r, const QByteArray& bytes);
    // Every record empty.
    void clear();
    // Records first to last from a joined image of this shape (each a full record).
    void set_records_from(const QByteArray& joined, int first, int last);

    // The joined records: the form decoders read positions from.
    QByteArray joined() const;

    // The byte at an image position inside its own record; none when the record is shorter.
    std::optional<quint8> byte(int pos) const;
    // Replace bytes in place inside their records; a record never changes its length, so a
    // write that would reach past a record's end (or past the joined records) changes
    // nothing and gives false.
    bool set_byte(int pos, quint8 value);
    bool set_bytes(int pos, QByteArrayView bytes);
    // Bytes from pos on, across records; none when any of them is missing.
    std::optional<QByteArray> bytes(int pos, int count) const;

    // Typed access. A field's bytes must be given in full length.
    std::optional<QByteArray> read(ByteField f) const { return bytes(f.pos, f.length); }
    bool write(ByteField f, QByteArrayView bytes);
    // A number of up to 4 bytes, low byte first; writing one that does not fit changes nothing.
    std::optional<quint32> number(ByteField f) const;
    bool set_number(ByteField f, quint32 value);
    std::optional<bool> bit(BitField f) const;
    bool set_bit(BitField f, bool on);

    bool operator==(const RecordImage& other) const { return records_ == other.records_; }

private:
    bool joined_position(int pos) const;
    const RecordShape* shape_;
    std::vector<QByteArray> records_;
};

// Reads from a joined image by position; every read past its end gives none (or, for text,
// what there is).
class ImageText {
public:
    explicit ImageText(QByteArray data) : data_(std::move(data)) {}
    explicit ImageText(const RecordImage& image) : data_(image.joined()) {}
    const QByteArray& data() const { return data_; }
    int size() const { return int(data_.size()); }
    std::optional<quint8> at(int pos) const;
    std::optional<quint32> number(ByteField f) const;
    std::optional<bool> bit(BitField f) const;
    // Up to f.length bytes from f.pos; fewer, or none, past the end.
    QByteArray text(ByteField f) const;

private:
    QByteArray data_;
};

// Little-endian bytes of a number (value mod 256 first).
QByteArray le_bytes(quint32 value, int length);

} // namespace qurel::image
