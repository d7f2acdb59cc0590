/*
 * Passes an address or path to the opener service and, if that reports failure, shows a warning
 * naming the target. The opener's result is returned unchanged; the service must be set up before
 * either call.
 */
#include "core/desktop_open.h"

#include "core/services.h"

namespace qurel::core {

namespace {

bool opened_or_said(bool opened, const QString& target) {
    if (!opened)
        prompter().ask(QStringLiteral("No program of this desktop opened\n%1\nPlease open it "
                                      "by hand.")
                           .arg(target),
                       QString(), Prompter::Buttons::Ok, Prompter::Icon::Warning);
    return opened;
}

} // namespace

bool open_url_or_say(const QString& url) {
    return opened_or_said(services().opener->open_url(url), url);
}

bool open_file_or_say(const QString& path) {
    return opened_or_said(services().opener->open_file(path), path);
}

} // namespace qurel::core
