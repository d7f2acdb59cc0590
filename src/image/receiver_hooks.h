// File readers, file hooks, the bank/channel check and the coordinate converters of receiver
// families this program does not carry: they read and write nothing.
#pragma once

#include "core/namespaces.h"

#include <QString>

class QObject;

namespace qurel::image {

// Never finds two channels on one bank/channel: always false.
bool check_bank_channels(const QObject* tree = nullptr, bool from_menu = false);

// Readers of ICF and clone files: they read nothing and never report success.
bool read_icf1020(const QString& file_name);
bool read_icf1500(const QString& file_name);
bool read_icom_clone(const QString& file_name);

// File hook and no-operation of those families.
void icom_file_io(const QString& file_name);
void icom_noop();

// Coordinates: format_coord gives an empty text; the two converters give the cell text back
// unchanged, so a "Latitude" or "Longitude" cell keeps what the user wrote.
QString format_coord(double value, qint16 kind);
QString conv_latitude(const QString& cell);
QString conv_longitude(const QString& cell);

} // namespace qurel::image
