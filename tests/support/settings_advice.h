// Follows a message's advice on the settings file as a user with a text editor would, the
// program closed: where the file has a line that starts as the message says in the place it
// says (below the line "[Software]", before the next line in brackets), that line is changed;
// where it has none there, the setting's line is added below "[Software]" (and that line too,
// at the end, where the file has none). A line of that start elsewhere stays as it is.
#pragma once

#include <QString>

// advice: the message; example: the value the message shows, which the user's own value
// replaces; file: the settings file. False (with why) where the message does not say how.
bool follow_settings_advice(const QString& advice, const QString& example, const QString& value,
                            const QString& file, QString& why);
