#include "model/value_tables.h"

namespace {
ValueTables g_tables;
}

ValueTables& value_tables() { return g_tables; }
