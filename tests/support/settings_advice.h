// Follows a message's advice on the settings file as a user with a text editor would, the
// program closed: where the file has a line that starts as the message says, that line is
// changed; where it has none, the message's lines ([Software] and the setting's) are added.
#pragma once

#include <QString>

// advice: the message; example: the value the message shows, which the user's own value
// replaces; file: the settings file. False (with why) where the message does not say how.
bool follow_settings_advice(const QString& advice, const QString& example, const QString& value,
                            const QString& file, QString& why);
