#include "image/gre100_layout.h"

#include "core/program_state.h"

namespace {

bool full_record(const QByteArray& r) {
    return r.size() == kGre100RecordSize;
}

bool valid_index(int r) {
    return r >= 0 && r < kGre100RecordCount;
}

} // namespace

const QByteArray& Gre100Image::record(int r) const {
    static const QByteArray kNone;
    return valid_index(r) ? records_[size_t(r)] : kNone;
}

bool Gre100Image::set_record(int r, const QByteArray& bytes) {
    if (!valid_index(r)) return false;
    records_[size_t(r)] = bytes;
    return true;
}

void Gre100Image::clear() {
    for (auto& r : records_)
        r.clear();
}

QByteArray Gre100Image::joined() const {
    QByteArray out;
    out.reserve(kGre100RecordSize * kGre100ExtraRecord);
    for (int r = kGre100FirstRecord; r <= kGre100ExtraRecord; ++r)
        out.append(records_[size_t(r)]);
    return out;
}

std::optional<quint8> Gre100Image::byte(int pos) const {
    if (pos < 1) return std::nullopt;
    const QByteArray& r = record(record_of(pos));
    const int b = byte_in_record(pos);
    if (b > r.size()) return std::nullopt;
    return quint8(r[b - 1]);
}

bool Gre100Image::set_byte(int pos, quint8 value) {
    return set_bytes(pos, QByteArrayView(reinterpret_cast<const char*>(&value), 1));
}

bool Gre100Image::set_bytes(int pos, QByteArrayView bytes) {
    if (pos < 1) return false;
    const int last = pos + int(bytes.size()) - 1;
    if (record_of(last) > kGre100ExtraRecord) return false;
    for (int r = record_of(pos); r <= record_of(last); ++r)
        if (!full_record(records_[size_t(r)])) return false;
    for (int i = 0; i < bytes.size(); ++i) {
        const int p = pos + i;
        records_[size_t(record_of(p))][byte_in_record(p) - 1] = bytes[i];
    }
    return true;
}

std::optional<QByteArray> Gre100Image::bytes(int pos, int count) const {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const auto b = byte(pos + i);
        if (!b) return std::nullopt;
        out.append(char(*b));
    }
    return out;
}

Gre100Image& gre100_image() {
    static Gre100Image image;
    return image;
}

Gre100Variant gre100_variant(qint16 sub_model) {
    struct Row {
        bool ws1025, uk, ws1010uk;
    };
    // PSR100/PSR200 200, WS1010 US 200, WS1010 US 400, WS1025 US 200, WS1025 US 300,
    // WS1010 UK 400, WS1025 UK 300
    static constexpr Row kRows[kSubModelCount] = {
        {false, false, false}, {false, false, false}, {false, false, false}, {true, false, false},
        {true, false, false},  {false, true, true},   {true, true, false},
    };
    const qint16 s = (sub_model >= 0 && sub_model < kSubModelCount) ? sub_model : qint16(0);
    const Row& row = kRows[s];
    return {s, channels_for_sub_model(s), row.ws1025, row.uk, row.ws1010uk};
}

QByteArray ws1025_record103() {
    static const QByteArray kRecord = [] {
        QByteArray r(4, '\x09');
        const unsigned char fixed[] = {0x00, 0x58, 0x00, 0x6A, 0x00, 0x81,
                                       0x00, 0x83, 0x80, 0x5D, 0x80, 0x64};
        r.append(reinterpret_cast<const char*>(fixed), sizeof fixed);
        r.append(16, '\xFF');
        return r;
    }();
    return kRecord;
}

std::optional<ChannelSlot> read_slot(QByteArrayView joined, int n) {
    const qsizetype start = slot_position(n) - 1;
    if (n < 0 || start + kSlotSize > joined.size()) return std::nullopt;
    const auto at = [&](int i) { return quint32(quint8(joined[start + i])); };
    return ChannelSlot{at(0) | (at(1) << 8) | (at(2) << 16), quint8(at(3))};
}

bool write_slot(Gre100Image& image, int n, const ChannelSlot& slot) {
    if (n < 0) return false;
    const char bytes[kSlotSize] = {char(slot.count & 0xFF), char((slot.count >> 8) & 0xFF),
                                   char((slot.count >> 16) & 0xFF), char(slot.flags)};
    return image.set_bytes(slot_position(n), QByteArrayView(bytes, kSlotSize));
}
