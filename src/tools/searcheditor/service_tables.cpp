/*
 * Builds the channel lists of the marine, CB and FRS/GMRS tables from base frequencies and steps,
 * and answers which cells are striped or hidden. Each list is computed in whole units of 100 Hz,
 * which avoids rounding, and becomes text only when its rows are made. service_rows builds the
 * lists once and hands out references to them. Row order matters beyond display, because the flag
 * digits are matched to rows by position.
 */
#include "tools/searcheditor/service_tables.h"

namespace qurel::tools {

namespace {

// Frequencies are counted in units of 100 Hz: 1562500 is 156.2500 MHz.
constexpr int kUnitsPerMhz = 10000;
constexpr int kUnitsPerKhz = 10;

// The remainder needs its leading zeros: 1560500 gives 156 and 500, and so "156.0500".
QString mhz_text(int units) {
    return QString::number(units / kUnitsPerMhz) + u'.' +
           QString::number(units % kUnitsPerMhz).rightJustified(4, u'0');
}

// VHF marine: ship frequency of a channel, the coast one 4.6 MHz above it.
constexpr int kMarineLowBase = 1560000;  // channels 1 to 28
constexpr int kMarineHighBase = 1560250; // channels 60 to 88, counted from 60
constexpr int kMarineHighFirst = 60;
constexpr int kMarineStep = 500;
constexpr int kCoastShift = 46000;
// A channel listed twice gets two rows, ship first and coast second. The two must be neighbours,
// since marine_rows compares only with the previous entry.
constexpr int kMarineChannelList[] = {1,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                      19, 20, 20, 21, 22, 23, 24, 24, 25, 25, 26, 26, 27, 27, 28,
                                      28, 63, 64, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 77,
                                      78, 79, 80, 81, 82, 83, 84, 84, 85, 85, 86, 86, 87, 87, 88};

// Channel 1 gives 1560500 (156.0500) and channel 88 gives 1560250 + 500 * 28 = 1574250 (157.4250).
int marine_ship(int channel) {
    return channel < kMarineHighFirst
               ? kMarineLowBase + kMarineStep * channel
               : kMarineHighBase + kMarineStep * (channel - kMarineHighFirst);
}

std::vector<ServiceRow> marine_rows() {
    std::vector<ServiceRow> rows;
    int previous = 0;
    for (int channel : kMarineChannelList) {
        // Channel 20 first gives 157.0000, then 157.0000 + 4.6 = 161.6000. The start value 0 of
        // previous matches no channel.
        const int units = marine_ship(channel) + (channel == previous ? kCoastShift : 0);
        rows.push_back({QString::number(channel), mhz_text(units)});
        previous = channel;
    }
    return rows;
}

// CB: base + 10 kHz times the channel, by channel range; 23 to 25 are fixed.
struct CbBase {
    int first;
    int last;
    int base_khz;
};
// Channel 4 is 26965 + 40 = 27005 kHz. These ranges and kCbFixed together cover 1 to 40; a channel
// in neither would show "0.0000".
constexpr CbBase kCbBases[] = {{1, 3, 26955},   {4, 7, 26965},   {8, 11, 26975}, {12, 15, 26985},
                               {16, 19, 26995}, {20, 22, 27005}, {26, 40, 27005}};
// These are already in 100 Hz units, unlike the kHz bases above: 272550 is 27.2550 MHz.
constexpr int kCbFixed[][2] = {{23, 272550}, {24, 272350}, {25, 272450}};
constexpr int kCbChannels = 40;
constexpr int kCbStepKhz = 10;

std::vector<ServiceRow> cb_rows() {
    std::vector<int> units(kCbChannels + 1, 0);
    for (const CbBase& b : kCbBases)
        for (int n = b.first; n <= b.last; ++n)
            units[size_t(n)] = (b.base_khz + kCbStepKhz * n) * kUnitsPerKhz;
    for (const auto& f : kCbFixed)
        units[size_t(f[0])] = f[1];
    std::vector<ServiceRow> rows;
    for (int n = 1; n <= kCbChannels; ++n)
        rows.push_back({QString::number(n), mhz_text(units[size_t(n)])});
    return rows;
}

// FRS/GMRS: three runs at 25 kHz steps, then MURS and further fixed frequencies.
struct FrsRun {
    int count;
    int first_units;
};
// The runs make rows 1 to 22, the first from 462.5625 to 462.7125, and kFrsFixed adds rows 23 to
// 34.
constexpr FrsRun kFrsRuns[] = {{7, 4625625}, {7, 4675625}, {8, 4625500}};
constexpr int kFrsStep = 250;
constexpr int kFrsFixed[] = {1518200, 1518800, 1519400, 1545700, 1546000, 1546250,
                             4645000, 4645500, 4678500, 4678750, 4679000, 4679250};

std::vector<ServiceRow> frs_rows() {
    std::vector<int> units;
    for (const FrsRun& run : kFrsRuns)
        for (int k = 0; k < run.count; ++k)
            units.push_back(run.first_units + kFrsStep * k);
    for (int u : kFrsFixed)
        units.push_back(u);
    std::vector<ServiceRow> rows;
    for (size_t n = 0; n < units.size(); ++n)
        rows.push_back({QString::number(n + 1), mhz_text(units[n])});
    return rows;
}

// A data row counted from 1, as is_row_hidden expects, not an index into the vector.
constexpr int kFrsLastRowOn96 = 27;

} // namespace

const std::vector<ServiceRow>& service_rows(ServiceTable table) {
    // Function statics are built on the first call and live until the program ends, so callers may
    // keep the reference.
    static const std::vector<ServiceRow> marine = marine_rows();
    static const std::vector<ServiceRow> cb = cb_rows();
    static const std::vector<ServiceRow> frs = frs_rows();
    switch (table) {
    case ServiceTable::Marine:
        return marine;
    case ServiceTable::Cb:
        return cb;
    case ServiceTable::Frs:
        break;
    }
    return frs;
}

// Stripes data rows 2, 4, 6 and so on, from the "Attenuator" column rightwards; row 0 is ruled out
// because it would count as even.
bool is_striped(int row, int col) { return row > 0 && row % 2 == 0 && col >= col_attenuator; }

bool is_column_hidden(ServiceTable table, int col, qint16 model) {
    return table == ServiceTable::Marine && col == col_attenuator && model == 100;
}

bool is_row_hidden(ServiceTable table, int row, qint16 model) {
    return table == ServiceTable::Frs && model == 96 && row > kFrsLastRowOn96;
}

} // namespace qurel::tools
