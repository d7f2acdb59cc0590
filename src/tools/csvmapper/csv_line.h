// One line of a foreign CSV file as mapper fields: cut at commas with the usual quoting,
// and the mode and on/off words written the way the bank grids expect them.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace qurel::tools {

// The fields of a line. A field that starts with a double quote runs to the next lone
// quote, commas included, and a doubled quote inside it gives one quote; what follows the
// closing quote up to the next comma is kept. Quotes elsewhere are ordinary characters.
// Control characters are removed from every field.
QStringList split_csv_line(QStringView line);

// Whole fields from the second on: "fm", "am", "wfm" become "FM", "AM", "WFM"; "OFF" and
// "ON" become "Off" and "On". The first field and fields that merely contain them stay.
void normalise_mode_words(QStringList& fields);

} // namespace qurel::tools
