/*
 * Holds the one shared image, the table of radio variants and the access to channel slots. Encoder
 * and decoder both go through read_slot and write_slot, which keeps their packing the same.
 */
#include "image/gre100_layout.h"

#include "core/program_state.h"

namespace qurel::image {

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
    // An unknown sub_model falls back to 0, which also keeps the table index in range.
    const qint16 s = (sub_model >= 0 && sub_model < kSubModelCount) ? sub_model : qint16(0);
    const Row& row = kRows[s];
    return {s, channels_for_sub_model(s), row.ws1025, row.uk, row.ws1010uk};
}

QByteArray ws1025_record103() {
    static const QByteArray kRecord = [] {
        // 4, 12 and 16 bytes make up the full 32-byte record.
        QByteArray r(4, '\x09');
        const unsigned char fixed[] = {0x00, 0x58, 0x00, 0x6A, 0x00, 0x81,
                                       0x00, 0x83, 0x80, 0x5D, 0x80, 0x64};
        r.append(reinterpret_cast<const char*>(fixed), sizeof fixed);
        r.append(16, '\xFF');
        return r;
    }();
    return kRecord;
}

std::optional<ChannelSlot> read_slot(const ImageText& joined, int n) {
    // A negative slot would give a position before the image's first byte.
    const auto word = n < 0 ? std::nullopt : joined.number(slot_field(n));
    if (!word) return std::nullopt;
    // The bytes E0 C9 01 40 read as count 117216 with flags 64, an in-use slot at 146.5200 MHz.
    return ChannelSlot{*word & 0xFFFFFF, quint8(*word >> 24)};
}

bool write_slot(Gre100Image& image, int n, const ChannelSlot& slot) {
    if (n < 0) return false;
    return image.write(slot_field(n), le_bytes(slot.count, kSlotSize - 1) + char(slot.flags));
}

} // namespace qurel::image
