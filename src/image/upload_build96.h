// The PRO-96/PRO-2096 upload image build, behind Scanner > Upload on model 96.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

class DtsImage;

// Rebuilds the image from its defaults: every channel row of banks 0 to 9 whose "Frequency"
// cell is not empty, every talkgroup row whose "Talkgroup" cell is not empty (trunk-capable
// models), the settings and the lockout lists 0, 1, 2 and 4. `status` is told "Create Upload
// Image b", "Create Upload T Image b" and at the end "Ok". Returns what could not be stored,
// each with its place; everything else is built.
QStringList prepare_upload96(Document& doc, DtsImage& image,
                             const std::function<void(const QString&)>& status = {});

} // namespace qurel::image
