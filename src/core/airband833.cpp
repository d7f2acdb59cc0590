/*
 * Turns an airband channel name into the frequency it stands for by replacing decimals two and
 * three of the text and reading the result again. Input that does not qualify, or cannot be read
 * back, keeps its working value and is only checked for an 8.33 kHz ending.
 */
#include "core/airband833.h"

#include "core/freq_format.h"

#include <QString>
#include <algorithm>
#include <iterator>

namespace qurel::core {

namespace {

struct ChannelName {
    char16_t name[3];      // second and third decimal of the name
    char16_t frequency[4]; // decimals 2 to 4 of the frequency
};

constexpr ChannelName kNames[] = {
    {u"05", u"000"}, {u"10", u"083"}, {u"15", u"166"}, {u"30", u"250"},
    {u"35", u"333"}, {u"40", u"416"}, {u"55", u"500"}, {u"60", u"583"},
    {u"65", u"666"}, {u"80", u"750"}, {u"85", u"833"}, {u"90", u"916"},
};

// The frequencies of kNames without 000, 250, 500 and 750, which also lie on the 25 kHz raster.
constexpr char16_t kEndings[][4] = {u"083", u"166", u"333", u"416", u"583", u"666", u"833", u"916"};

bool names_channels(qint16 model) {
    return model == 100 || model == 125 || model == 245 || model == 370 || model == 1030;
}

const ChannelName* find_name(QStringView d23) {
    if (d23.size() != 2) return nullptr;
    for (const ChannelName& n : kNames)
        if (d23 == QStringView(n.name, 2)) return &n;
    return nullptr;
}

} // namespace

bool has_833_ending(QStringView value) {
    if (value.size() < 3) return false;
    const QStringView last = value.right(3);
    return std::any_of(std::begin(kEndings), std::end(kEndings), [&](const char16_t(&e)[4]) {
        return std::equal(last.begin(), last.end(), e);
    });
}

AirbandName airband_channel_name(QStringView value, double airband, double working, qint16 model,
                                 bool round_euro) {
    AirbandName out{working, false, false};
    const qsizetype point = value.indexOf(u'.') + 1; // 1-based; 0 without a point
    if (point == 4 && names_channels(model) && round_euro && airband > 1180000 &&
        airband < 1350000) {
        // For 118.010 the name is "10", which gives "118.0" + "083" and a working value of
        // 1180083. Names such as "25" are not in the table and fall through to the ending test.
        if (const ChannelName* n = find_name(value.mid(point + 1, 2))) {
            // Only the three decimals after the point change; the integer part never does.
            QString text = value.left(point + 1).toString();
            text += QStringView(n->frequency, 3);
            text += value.mid(point + 3);
            if (const auto v = read_plain_number(text)) {
                out.working = settle_decimal(*v * 10000);
                out.converted = true;
                // Set even where the ending test would say no: 118.005 becomes 118.0000 and is
                // still marked.
                out.marked = true;
                return out;
            }
        }
    }
    out.marked = has_833_ending(value);
    return out;
}

} // namespace qurel::core
