/*
 * Builds the print dialog, fills it from the program state and the host's document, and turns its
 * settings into a PrintRequest. A click on a radio button only records the choice; print() later
 * reads it together with the lists and check boxes, opens a job at the printer service and hands
 * both to run_print(). A failed or abandoned job leaves the dialog open with its settings, so the
 * user can try again.
 */
#include "tools/printing/widgets/print_dialog.h"

#include "controls/tool_window_look.h"
#include "controls/twips_rect.h"
#include "core/program_state.h"
#include "document/editor_form.h"
#include "tools/printing/widgets/printer_service.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qurel::tools {

const QString kPrintDialogCaption = QStringLiteral("Let's Print...");

namespace {

// One radio button. Its choice also serves as the button's id in group_ and its index in options_,
// so the values must stay within 0 to 4; rect is relative to the frame.
struct Placed {
    PrintChoice choice;
    const char* text;
    QRect rect;
};
const std::array<Placed, 5> kOptions{{
    {PrintChoice::all_banks, "All Memory Banks", twips(240, 360, 1935, 255)},
    {PrintChoice::bank, "Bank:", twips(240, 1080, 915, 255)},
    {PrintChoice::sticker, "Banknames sticker", twips(300, 2160, 2415, 255)},
    {PrintChoice::search_ranges, "Search Ranges", twips(300, 2580, 2415, 255)},
    {PrintChoice::current_bank, "Current Bank", twips(240, 720, 2415, 255)},
}};

// load() hides the "Search Ranges" option on every model but these three.
bool has_search_ranges(qint16 model) { return model == 200 || model == 125 || model == 101; }

QPushButton* button(QWidget* parent, const QString& text, const QRect& rect) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(rect);
    // Qt makes push buttons in a dialog auto-default, so without this Enter could press one of
    // them while the user is in another control.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// build() has to come first, since load() writes to the widgets it creates.
PrintDialog::PrintDialog(EditorForm& host, QWidget* parent) : QDialog(parent), host_(host) {
    build();
    load();
}

// Each widget gets a parent, directly or through one of the two group boxes, so Qt deletes them
// with the dialog and the pointer members own nothing.
void PrintDialog::build() {
    setWindowTitle(kPrintDialogCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(0, 0, 6315, 3210).size());
    set_tool_window_look(this);

    auto* frame = new QGroupBox(tr("Select an item to print:"), this);
    frame->setGeometry(twips(60, 60, 4335, 3075));
    group_ = new QButtonGroup(this);
    for (const Placed& o : kOptions) {
        auto* b = new QRadioButton(QString::fromLatin1(o.text), frame);
        b->setGeometry(o.rect);
        group_->addButton(b, int(o.choice));
        // Stored by choice, not by place in the table, so the entries of kOptions can stand in any
        // order.
        options_[size_t(o.choice)] = b;
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { choice_ = PrintChoice(id); });

    banks_ = new QComboBox(frame);
    banks_->setGeometry(twips(1140, 1020, 2730, 315));
    sizes_ = new QComboBox(frame);
    sizes_->setGeometry(twips(2520, 2160, 1335, 315));

    items_label_ = new QLabel(tr("Items to Print:"), frame);
    items_label_->setGeometry(twips(480, 1500, 3135, 255));
    QFont bold = items_label_->font();
    bold.setBold(true);
    items_label_->setFont(bold);
    const std::array<QRect, 2> item_rects{twips(1140, 1800, 1875, 195),
                                          twips(2460, 1800, 1200, 195)};
    const std::array<QString, 2> item_texts{tr("Frequencies"), tr("Talkgroups")};
    for (size_t k = 0; k < items_.size(); ++k) {
        items_[k] = new QCheckBox(item_texts[k], frame);
        items_[k]->setGeometry(item_rects[k]);
        items_[k]->setChecked(true);
    }

    auto* side = new QGroupBox(this);
    side->setGeometry(twips(4500, 60, 1755, 3075));
    setup_ = button(side, tr("Setup Printer"), twips(120, 240, 1515, 315));
    cancel_ = button(side, tr("Cancel"), twips(120, 2100, 1515, 315));
    print_ = button(side, tr("Print"), twips(120, 2640, 1515, 315));
    connect(setup_, &QPushButton::clicked, this, [this] { printer_service().setup(this); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(print_, &QPushButton::clicked, this, &PrintDialog::print);
}

void PrintDialog::load() {
    const ProgramState& s = state();
    // print() turns the selected index, not the text, into a size, so sticker_entries() and
    // sticker_size() must keep the same order.
    sizes_->addItems(sticker_entries());
    sizes_->setCurrentIndex(0);
    banks_->addItems(bank_entries(host_.doc()));
    // A page outside the list, such as -1, leaves the first entry selected, which is what a combo
    // box picks when its first items are added.
    if (s.current_page >= 0 && s.current_page < banks_->count())
        banks_->setCurrentIndex(s.current_page);
    // idClicked answers to a user's click, not to setChecked(), so the field and the button are
    // set side by side to agree from the start.
    choice_ = PrintChoice::bank;
    option(PrintChoice::bank)->setChecked(true);
    const bool trunk = s.trunk_capable != 0;
    items_label_->setVisible(trunk);
    for (QCheckBox* box : items_)
        box->setVisible(trunk);
    // Hiding a check box does not clear it, and print() reads it whether visible or not. Without
    // this line a model that cannot trunk would still ask for talkgroups; the hidden "Frequencies"
    // box stays checked on purpose of the same reading.
    if (!trunk) items_[1]->setChecked(false);
    option(PrintChoice::sticker)->setVisible(s.modelnumber != 160);
    option(PrintChoice::search_ranges)->setVisible(has_search_ranges(s.modelnumber));
}

void PrintDialog::print() {
    PrintRequest request;
    request.choice = choice_;
    request.bank = banks_->currentIndex();
    request.sticker_size = sticker_size(sizes_->currentIndex());
    request.frequencies = items_[0]->isChecked();
    request.talkgroups = items_[1]->isChecked();
    std::unique_ptr<LinePrinter> job = printer_service().open_job();
    if (!job) return;
    // The reports keep a reference to the job, so job is declared first and outlives them.
    PrinterReports reports(*job, host_);
    if (!run_print(request, reports)) return;
    // Read only after open_job(), which can switch the printer to PDF and give it a file name. A
    // failed print returns above and leaves pdf_file_ as it was.
    const QPrinter& printer = printer_service().printer();
    pdf_file_ =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    accept();
}

// exec() returns once the dialog is accepted or rejected. The dialog lives only for this call, so
// the file name is handed back by value.
QString show_print_dialog(QWidget* parent, EditorForm& host) {
    PrintDialog dialog(host, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.pdf_file() : QString();
}

} // namespace qurel::tools
