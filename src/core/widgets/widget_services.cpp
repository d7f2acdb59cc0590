#include "core/widgets/widget_services.h"

#include "core/services.h"
#include "core/widgets/message_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>
#include <algorithm>

namespace qurel::core {

namespace {

QWidget* dialog_parent() { return QApplication::activeWindow(); }

class BoxPrompter final : public Prompter {
public:
    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        using SB = QMessageBox::StandardButton;
        static const QMap<Buttons, QMessageBox::StandardButtons> kButtons = {
            {Buttons::Ok, SB::Ok},
            {Buttons::OkCancel, SB::Ok | SB::Cancel},
            {Buttons::YesNo, SB::Yes | SB::No},
            {Buttons::YesNoCancel, SB::Yes | SB::No | SB::Cancel},
            {Buttons::RetryCancel, SB::Retry | SB::Cancel},
            {Buttons::AbortRetryIgnore, SB::Abort | SB::Retry | SB::Ignore},
        };
        static const QMap<Icon, QMessageBox::Icon> kIcons = {
            {Icon::None, QMessageBox::NoIcon},       {Icon::Information, QMessageBox::Information},
            {Icon::Question, QMessageBox::Question}, {Icon::Warning, QMessageBox::Warning},
            {Icon::Critical, QMessageBox::Critical},
        };
        QMessageBox box(kIcons.value(icon),
                        title.isEmpty() ? QApplication::applicationName() : title, QString(),
                        kButtons.value(buttons), dialog_parent());
        // A window kept above the others (a find window, the converter) would hide the box.
        const QWidgetList shown = QApplication::topLevelWidgets();
        if (std::any_of(shown.cbegin(), shown.cend(), [](const QWidget* w) {
                return w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            }))
            box.setWindowFlag(Qt::WindowStaysOnTopHint);
        // Texts come from files and the web service too: markup in them shows as written.
        box.setTextFormat(Qt::PlainText);
        set_box_text(box, text);
        static const QMap<int, Answer> kAnswers = {
            {SB::Ok, Answer::Ok},         {SB::Cancel, Answer::Cancel}, {SB::Yes, Answer::Yes},
            {SB::No, Answer::No},         {SB::Retry, Answer::Retry},   {SB::Abort, Answer::Abort},
            {SB::Ignore, Answer::Ignore},
        };
        return kAnswers.value(box.exec(), Answer::Cancel);
    }
};

class DialogFileChooser final : public FileChooser {
public:
    FileChoice choose_file(const FileRequest& r) override {
        QFileDialog dlg(dialog_parent(), r.title);
        dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        const QStringList filters = qt_name_filters(r.filter);
        dlg.setNameFilters(filters);
        if (r.filter_index >= 1 && r.filter_index <= filters.size())
            dlg.selectNameFilter(filters[r.filter_index - 1]);
        dlg.setDefaultSuffix(r.default_ext);
        if (!r.init_dir.isEmpty()) dlg.setDirectory(r.init_dir);
        if (!r.file_name.isEmpty()) dlg.selectFile(r.file_name);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {QString(), r.filter_index};
        return {dlg.selectedFiles().first(), int(filters.indexOf(dlg.selectedNameFilter())) + 1};
    }
    QString choose_folder(const QString& title, const QString& start) override {
        return QFileDialog::getExistingDirectory(dialog_parent(), title, start);
    }
};

// Line ends as the program reads them (CR LF, as the grids copy): another program on this
// desktop ends a line with LF alone, which becomes CR LF; CR LF and a lone CR stay. One pass;
// a text without a lone LF comes back as it is, shared, not copied.
QString crlf_line_ends(const QString& text) {
    const QStringView all(text);
    const auto next_lone_lf = [all](qsizetype from) {
        for (qsizetype i = all.indexOf(u'\n', from); i >= 0; i = all.indexOf(u'\n', i + 1))
            if (i == 0 || all[i - 1] != u'\r') return i;
        return qsizetype(-1);
    };
    qsizetype lf = next_lone_lf(0);
    if (lf < 0) return text;
    QString out;
    out.reserve(text.size() + text.size() / 16 + 1); // a CR for each line of 16 characters
    qsizetype copied = 0;
    for (; lf >= 0; lf = next_lone_lf(lf + 1)) {
        out.append(all.sliced(copied, lf - copied)).append(u'\r');
        copied = lf;
    }
    return out.append(all.sliced(copied));
}

class SystemClipboard final : public ClipboardService {
public:
    QString text() override { return crlf_line_ends(QGuiApplication::clipboard()->text()); }
    void set_text(const QString& t) override { QGuiApplication::clipboard()->setText(t); }
};

class SystemOpener final : public DesktopOpener {
public:
    bool open_url(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
    bool open_file(const QString& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

class SystemBeeper final : public Beeper {
public:
    void beep() override { QApplication::beep(); }
};

} // namespace

QStringList qt_name_filters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Patterns are kept apart by ";" here and by blanks in Qt; "*.*" would hide the
        // files without an extension.
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns)
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return out;
}

void install_widget_services() {
    Services& s = services();
    s.prompter = std::make_shared<BoxPrompter>();
    s.files = std::make_shared<DialogFileChooser>();
    s.clipboard = std::make_shared<SystemClipboard>();
    s.opener = std::make_shared<SystemOpener>();
    s.beeper = std::make_shared<SystemBeeper>();
}

} // namespace qurel::core
