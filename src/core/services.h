// The platform services the program reaches through small interfaces: message boxes,
// file and folder choosers, clipboard, opening URLs and files, and the beep.
#pragma once

#include <QString>
#include <memory>

namespace qurel::core {

// Message boxes and questions. Tests script the answers, so no test blocks on a dialog.
class Prompter {
public:
    enum class Buttons {
        Ok,
        OkCancel,
        YesNo,
        YesNoCancel,
        RetryCancel,
        AbortRetryIgnore
    };
    enum class Icon {
        None,
        Information,
        Question,
        Warning,
        Critical
    };
    enum class Answer {
        Ok,
        Cancel,
        Yes,
        No,
        Retry,
        Abort,
        Ignore
    };

    virtual ~Prompter() = default;
    virtual Answer ask(const QString& text, const QString& title, Buttons buttons,
                       Icon icon = Icon::None) = 0;

    // A plain message with an OK button.
    void message(const QString& text, const QString& title = QString()) {
        ask(text, title, Buttons::Ok, Icon::None);
    }
};

// What an open or save dialog is asked to show.
struct FileRequest {
    bool save = false;
    QString title;
    QString filter;      // "description|pattern|description|pattern..."
    QString default_ext; // without the dot
    QString init_dir;
    QString file_name;    // offered name, may be empty
    int filter_index = 1; // 1-based
};

// What the user chose: an empty path when cancelled.
struct FileChoice {
    QString path;
    int filter_index = 1; // 1-based entry of the filter the user last chose
};

// Open, save and folder dialogs.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual FileChoice choose_file(const FileRequest& request) = 0;
    // The chosen folder, or an empty text when cancelled; the dialog opens at start (where it
    // exists; "" leaves it to the dialog).
    virtual QString choose_folder(const QString& title, const QString& start) = 0;
};

// The system clipboard as text.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual QString text() = 0;
    virtual void set_text(const QString& text) = 0;
};

// Opening web pages and files with the desktop's programs.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    virtual bool open_url(const QString& url) = 0;
    virtual bool open_file(const QString& path) = 0;
};

// The system beep.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The services in use. Without a screen they default to quiet stand-ins (messages go to
// the log, dialogs are cancelled, the clipboard lives in memory); the program installs
// the widget versions at start, tests install fakes.
struct Services {
    std::shared_ptr<Prompter> prompter;
    std::shared_ptr<FileChooser> files;
    std::shared_ptr<ClipboardService> clipboard;
    std::shared_ptr<DesktopOpener> opener;
    std::shared_ptr<Beeper> beeper;
};

Services& services();

// Shorthands for the most used calls.
inline Prompter& prompter() { return *services().prompter; }
inline void beep() { services().beeper->beep(); }

} // namespace qurel::core
