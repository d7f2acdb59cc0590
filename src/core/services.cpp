/*
 * Keeps the one set of platform services that the whole process shares, filled at start with
 * versions that need no screen. Callers get it by reference from services(), so replacing a
 * pointer there changes what every later call reaches. Nothing here locks that shared state.
 */
#include "core/services.h"

#include <QDebug>

namespace qurel::core {

namespace {

class LogPrompter final : public Prompter {
public:
    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon) override {
        qInfo().noquote() << "message:" << title << text;
        // Where there is a choice the answer declines, so a RetryCancel question gets Cancel and
        // does not ask for another try.
        switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkCancel:
        case Buttons::RetryCancel:
        case Buttons::YesNoCancel:
            return Answer::Cancel;
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
        }
        return Answer::Cancel;
    }
};

class CancelFileChooser final : public FileChooser {
public:
    FileChoice choose_file(const FileRequest& r) override { return {QString(), r.filter_index}; }
    QString choose_folder(const QString&, const QString&) override { return {}; }
};

class MemoryClipboard final : public ClipboardService {
public:
    QString text() override { return text_; }
    void set_text(const QString& t) override { text_ = t; }

private:
    QString text_;
};

class NoOpener final : public DesktopOpener {
public:
    bool open_url(const QString& url) override {
        qInfo().noquote() << "not opened:" << url;
        return false;
    }
    bool open_file(const QString& path) override { return open_url(path); }
};

class SilentBeeper final : public Beeper {
public:
    void beep() override {}
};

Services make_defaults() {
    return {std::make_shared<LogPrompter>(), std::make_shared<CancelFileChooser>(),
            std::make_shared<MemoryClipboard>(), std::make_shared<NoOpener>(),
            std::make_shared<SilentBeeper>()};
}

// Built during static initialisation, so static initialisers in other source files must not rely
// on it.
Services g_services = make_defaults();

} // namespace

Services& services() { return g_services; }

} // namespace qurel::core
