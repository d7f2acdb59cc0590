/*
 * Scripted answers are taken from queues in order, and each request is recorded before its answer
 * is chosen. FakeServices puts the fakes in the shared services() slot and restores what it held.
 */
#include "support/fakes.h"

Prompter::Answer FakePrompter::ask(const QString& text, const QString& title, Buttons buttons,
                                   Icon) {
    shown.append({text, title, buttons});
    // Runs before the queue is looked at, so it can still add the answer to this very question.
    if (on_ask) on_ask();
    if (!answers.isEmpty()) return answers.dequeue();
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QStringList FakePrompter::texts() const {
    QStringList out;
    for (const Shown& s : shown)
        out << s.text;
    return out;
}

FileChoice FakeFileChooser::choose_file(const FileRequest& r) {
    requests.append(r);
    return choices.isEmpty() ? FileChoice{QString(), r.filter_index} : choices.dequeue();
}

QString FakeFileChooser::choose_folder(const QString& title, const QString& start) {
    folder_titles << title;
    folder_starts << start;
    return folders.isEmpty() ? QString() : folders.dequeue();
}

// previous_ is filled before the body overwrites services().
FakeServices::FakeServices() : previous_(services()) {
    services() = Services{prompter, files, clipboard, opener, beeper};
}

// Nested guards must end in reverse order, or an older set comes back too early.
FakeServices::~FakeServices() { services() = previous_; }
