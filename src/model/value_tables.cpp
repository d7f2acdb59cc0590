/*
 * Holds one set of lists that callers share and change by reference.
 */
#include "model/value_tables.h"

namespace qurel::model {

namespace {
ValueTables g_tables;
}

ValueTables& value_tables() { return g_tables; }

} // namespace qurel::model
