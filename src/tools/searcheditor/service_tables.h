// The marine, CB and FRS/GMRS channel tables of the search range editor: their rows,
// headings, column widths, striping and what each model hides.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

namespace qurel::tools {

enum class ServiceTable {
    Marine,
    Cb,
    Frs
};
inline constexpr int kServiceTables = 3;
inline constexpr std::array<ServiceTable, kServiceTables> kAllServiceTables{
    ServiceTable::Marine, ServiceTable::Cb, ServiceTable::Frs};

// Columns of every table: 0 "Channel" and 1 "Frequency" are fixed, 2 to 4 the flag columns.
inline constexpr int kServiceColumns = 5;
inline constexpr int kFixedServiceColumns = 2;
inline constexpr int kFlagColumns = 3;
enum ServiceColumn {
    col_channel = 0,
    col_frequency = 1,
    col_attenuator = 2,
    col_delay = 3,
    col_lockout = 4
};

inline constexpr std::array<const char*, kServiceColumns> kServiceHeadings{
    "Channel", "Frequency", "Attenuator", "Delay", "Lock Out"};
inline constexpr std::array<int, kServiceColumns> kServiceWidthsTwips{900, 1100, 900, 900, 900};

// The background of the flag cells of even data rows.
struct StripeColour {
    int red;
    int green;
    int blue;
};
inline constexpr StripeColour kStripeColour{128, 255, 128};

struct ServiceRow {
    QString channel;   // "1", "20", "88"
    QString frequency; // MHz with four decimals: "156.0500", "26.9650"
};

// The data rows of a table; element 0 is data row 1.
const std::vector<ServiceRow>& service_rows(ServiceTable table);

// Whether the cell of data row `row` (from 1) and column `col` is painted in the stripe colour.
bool is_striped(int row, int col);

// The model rules: the marine "Attenuator" column is hidden on model 100, the FRS/GMRS rows
// 28 to 34 on model 96.
bool is_column_hidden(ServiceTable table, int col, qint16 model);
bool is_row_hidden(ServiceTable table, int row, qint16 model);

} // namespace qurel::tools
