// The status callback: long routines report progress texts ("Finished saving." ...) through
// it; an empty one reports nothing.
#pragma once

#include <QString>
#include <functional>

namespace qurel::core {

using StatusFn = std::function<void(const QString&)>;

} // namespace qurel::core
