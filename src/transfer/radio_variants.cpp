/*
 * Holds the fixed tables of both radio families and hands out pointers into them by window index.
 * The PSR-100 rows also carry the numbers by which a download stream is judged. The tables are
 * static locals, built on first use and not changed afterwards, so a returned pointer stays good
 * while the program runs.
 */
#include "transfer/radio_variants.h"

#include <array>

namespace qurel::transfer {

namespace {

// Takes int because values such as 0xAB in a braced list would be a narrowing error for a signed
// char.
QByteArray bytes(std::initializer_list<int> list) {
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

// The row order is the window index, so moving a row changes which radio a given number means.
// Lead-in and frame count fix a stream's length: 2 + 116 * 35 = 4062 bytes for the first row, 11 +
// 110 * 35 = 3861 for the WS1025 rows.
const std::array<Variant100, kVariantCount100>& table100() {
    static const QByteArray psr100 = bytes({0x55, 0xAB, 0xCD, 0x05, 0x02});
    static const QByteArray ws1025 = bytes({0x55, 0xAB, 0xCD, 0x08, 0x28});
    static const QByteArray ws1010uk = bytes({0x55, 0xAB, 0xEF, 0x05, 0x02});
    static const QByteArray ws1025uk = bytes({0x55, 0xAB, 0xEF, 0x08, 0x28});
    static const QByteArray wake_one = bytes({0xEC});
    static const QByteArray wake_two = bytes({0xEC, 0xA6});
    // caption, command, records, ws1025, ws1010uk, wake, lead-in, frames, threshold
    static const std::array<Variant100, kVariantCount100> t{{
        {"GRE PSR100/PSR200 - 200 channels", psr100, 116, false, false, wake_one, 2, 116, 116,
         4060},
        {"Whistler WS1010 US - 200 channels", psr100, 116, false, false, wake_one, 2, 116, 116,
         4060},
        {"Whistler WS1010 US - 400 channels", psr100, 116, false, false, wake_one, 2, 116, 116,
         4060},
        {"Whistler WS1025 US - 200 channels", ws1025, 110, true, false, wake_two, 11, 110, 110,
         3860},
        {"Whistler WS1025 US - 300 channels", ws1025, 110, true, false, wake_two, 11, 110, 110,
         3860},
        {"Whistler WS1010 UK - 400 channels", ws1010uk, 117, false, true, wake_one, 2, 116, 117,
         4060},
        {"Whistler WS1025 UK - 300 channels", ws1025uk, 110, true, false, wake_two, 11, 110, 110,
         3860},
    }};
    return t;
}

} // namespace

const Variant100* variant100(int index) {
    // Loops that stay below kVariantCount100 may use the result without a null test, as
    // check_download does.
    if (index < 0 || index >= kVariantCount100) return nullptr;
    return &table100()[size_t(index)];
}

// Entries 1 and 3 share one start command, so the command alone does not identify the choice.
const Variant300* variant300(int index) {
    static const std::array<Variant300, kVariantCount300> t{{
        {"GRE 300/400 ", bytes({0x55, 0x13, 0x07, 0xCD, 0xAB})},
        {"Radioshack PRO-163/PRO-164", bytes({0x55, 0x09, 0x06, 0xCD, 0xAB})},
        {"Radioshack PRO-97/PRO-2055", QByteArray()},
        {"GRE 300/400 Firmware 1.04 or later", bytes({0x55, 0x09, 0x06, 0xCD, 0xAB})},
        {"GRE 300C / 400C (Canadian Version)", bytes({0x55, 0x13, 0x08, 0xCD, 0xAB})},
    }};
    if (index < 0 || index >= kVariantCount300) return nullptr;
    return &t[size_t(index)];
}

} // namespace qurel::transfer
