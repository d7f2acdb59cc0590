// Test fakes of the platform services, and a guard that installs them for one test.
#pragma once

#include "core/services.h"

#include <QList>
#include <QQueue>
#include <functional>
#include <QStringList>

using namespace qurel::core;

// Answers questions from a script; records every message shown.
class FakePrompter final : public Prompter {
public:
    struct Shown {
        QString text;
        QString title;
        Buttons buttons;
    };
    QList<Shown> shown;
    QQueue<Answer> answers;       // when empty: Ok, or the first "safe" answer of the buttons
    std::function<void()> on_ask; // what happens while a box is up, before it is answered

    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon) override;
    QStringList texts() const;
};

// Returns scripted choices; records every request.
class FakeFileChooser final : public FileChooser {
public:
    QList<FileRequest> requests;
    QQueue<FileChoice> choices; // when empty: cancelled
    QQueue<QString> folders;    // when empty: cancelled
    QStringList folder_titles;
    QStringList folder_starts; // where each folder dialog opened

    FileChoice choose_file(const FileRequest& r) override;
    QString choose_folder(const QString& title, const QString& start) override;
};

class FakeClipboard final : public ClipboardService {
public:
    QString contents;
    QString text() override { return contents; }
    void set_text(const QString& t) override { contents = t; }
};

class FakeOpener final : public DesktopOpener {
public:
    QStringList opened;
    bool open_url(const QString& url) override {
        opened << url;
        return true;
    }
    bool open_file(const QString& path) override { return open_url(path); }
};

class CountingBeeper final : public Beeper {
public:
    int count = 0;
    void beep() override { ++count; }
};

// Installs fresh fakes for the lifetime of the object, then the services it found again.
// Hold it as a value (a member, or std::optional for per-case fakes), never with new.
struct FakeServices {
    std::shared_ptr<FakePrompter> prompter = std::make_shared<FakePrompter>();
    std::shared_ptr<FakeFileChooser> files = std::make_shared<FakeFileChooser>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<FakeOpener> opener = std::make_shared<FakeOpener>();
    std::shared_ptr<CountingBeeper> beeper = std::make_shared<CountingBeeper>();

    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

private:
    Services previous_;
};
