// Opening web pages and files with the desktop's programs, saying so where none answers.
#pragma once

#include <QString>

namespace qurel::core {

// Opens a web page or a file through the desktop opener service. Where no program answers,
// says so with the address, so that the user can open it by hand; false then.
bool open_url_or_say(const QString& url);
bool open_file_or_say(const QString& path);

} // namespace qurel::core
