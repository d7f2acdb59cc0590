// Small steps the upload image builds share: the status line and the columns they read.
#pragma once

#include "core/namespaces.h"
#include "grid/grid.h"
#include "grid/grid_access.h"

#include <QString>
#include <functional>

namespace qurel::image {

// Tells the status line, when there is one.
inline void build_status(const std::function<void(const QString&)>& status, const QString& text) {
    if (status) status(text);
}

// The first column of a grid with the caption; -1 without a grid.
inline int build_column(const Grid* g, const char* caption) {
    return g ? caption_column(*g, QString::fromLatin1(caption)) : -1;
}

} // namespace qurel::image
