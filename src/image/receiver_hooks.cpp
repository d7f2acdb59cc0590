/*
 * Fixed answers for callers: no argument is looked at except the cell text that the two converters
 * return, and no file, tree or shared state is touched.
 */
#include "image/receiver_hooks.h"

namespace qurel::image {

bool check_bank_channels(const QObject*, bool) { return false; }

bool read_icf1020(const QString&) { return false; }
bool read_icf1500(const QString&) { return false; }
bool read_icom_clone(const QString&) { return false; }

void icom_file_io(const QString&) {}
void icom_noop() {}

QString format_coord(double, qint16) { return {}; }
QString conv_latitude(const QString& cell) { return cell; }
QString conv_longitude(const QString& cell) { return cell; }

} // namespace qurel::image
