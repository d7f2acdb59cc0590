/*
 * Lets the user edit the bank names, their enable ticks and the global-names switch in a modal
 * dialog. The constructor builds all widgets, loads them from the document and then sets up the
 * held settings write. The text buttons change the boxes alone; Ok gathers the boxes through
 * form() and stores them in the document and the settings. The outcome travels in the shared
 * program state: open_bank_names clears bnames_cancelled, Cancel sets it, and edit_bank_names
 * reads it once the dialog has closed.
 */
#include "tools/channeltools/widgets/bank_names_window.h"

#include "core/model_profile.h"
#include "core/program_state.h"
#include "core/widgets/window_settled.h"
#include "document/document.h"
#include "document/editor_form.h"
#include "tools/channeltools/widgets/key_validator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qurel::tools {

const QString kBankNamesCaption = QStringLiteral("Setup Banks: (software only!)");

namespace {

constexpr int kBoxesPerPage = 20;
constexpr int kRowsPerColumn = 10;
// The limit a box is created with; load() replaces it with the alpha_len of the program state.
constexpr int kDesignNameLength = 16;
constexpr int kWideFromBanks = 20; // both columns of a page are shown from 20 banks on
constexpr int kHiddenEnableBox = 20;
constexpr double kNameFontPoints = 9.75;
// Integer division: 2050 / 15 gives 136, the fraction is dropped.
constexpr int kNameBoxWidth = 2050 / 15;

// Both pages are shown only on these models.
bool has_second_page(qint16 model) { return model == 5001 || model == 101; }

} // namespace

BankNamesWindow::BankNamesWindow(Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
    // The order matters: load() writes into widgets that build() creates, and the settings write
    // is to be held with the loaded names already in the boxes.
    build();
    load();
    hold_once_settled(*this, name_writes_);
}

int BankNamesWindow::page() const { return pages_->currentIndex(); }

void BankNamesWindow::build() {
    setWindowTitle(kBankNamesCaption);
    const ProgramState& s = state();
    const bool wide = s.num_banks >= kWideFromBanks;
    const bool enables = model_profile().bnames_enable_col != 0;
    auto* top = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    const QFont font = fixed_pitch_font(QStringLiteral("Courier New"), kNameFontPoints);
    for (int p = 0; p < 2; ++p) {
        auto* page = new QWidget(pages_);
        auto* grid = new QGridLayout(page);
        // A page has two blocks of four grid columns: label, name, counter, enable box. The
        // headings therefore land in columns 3 and 7; the second one is hidden, and only the first
        // is kept in enabled_heads_.
        for (int c = 0; c < 2; ++c) {
            auto* head = new QLabel(QStringLiteral("Enabled"), page);
            head->setVisible(enables && c == 0);
            if (c == 0) enabled_heads_[size_t(p)] = head;
            grid->addWidget(head, 0, c * 4 + 3);
        }
        for (int k = 0; k < kBoxesPerPage; ++k) {
            // i counts through both pages, k within one. On the second page k = 13 gives i = 33,
            // row 13 % 10 + 1 = 4 and column (13 / 10) * 4 = 4; row 0 is left to the headings.
            const int i = p * kBoxesPerPage + k;
            const int row = k % kRowsPerColumn + 1;
            const int col = (k / kRowsPerColumn) * 4;
            auto* label = new QLabel(page);
            auto* box = qurel::tools::name_box(page, kDesignNameLength);
            box->setFont(font);
            box->setMinimumWidth(kNameBoxWidth);
            if (i % 2 == 1) box->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
            auto* count = new QLabel(QStringLiteral("0"), page);
            count->setStyleSheet(QStringLiteral("color: #0000FF;"));
            // Room for three digits keeps the column from changing its width when the count goes
            // from 9 to 10.
            count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("000")));
            auto* enable = new QCheckBox(page);
            enable->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            enable->setVisible(enables);
            labels_[size_t(i)] = label;
            boxes_[size_t(i)] = box;
            counters_[size_t(i)] = count;
            enables_[size_t(i)] = enable;
            grid->addWidget(label, row, col);
            grid->addWidget(box, row, col + 1);
            grid->addWidget(count, row, col + 2);
            grid->addWidget(enable, row, col + 3);
            // Must come after the setVisible(enables) above, which would show the enable boxes
            // again. The hidden widgets still exist, so load(), change_boxes() and form() go
            // through them as well.
            if (k >= kRowsPerColumn && !wide)
                for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(box),
                                   static_cast<QWidget*>(count), static_cast<QWidget*>(enable)})
                    w->setVisible(false);
            // textChanged also fires for setText, so the counter follows load() and the text
            // buttons, not just typing. With the label as context the connection ends when the
            // label is destroyed.
            connect(box, &QLineEdit::textChanged, count,
                    [count](const QString& t) { count->setText(QString::number(t.size())); });
        }
        if (p == 0) {
            global_ = new QCheckBox(QStringLiteral("Use Global Banknames"), page);
            grid->addWidget(global_, kRowsPerColumn + 1, 0, 1, 4);
        }
        pages_->addWidget(page);
    }
    // Index 20 is the first row of the second page. Where the model has no enable column the box
    // is hidden already.
    if (enables) enables_[kHiddenEnableBox]->setVisible(false);
    top->addWidget(pages_);

    auto* page_row = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        auto* b =
            coloured_button(k == 0 ? QStringLiteral("Bank 0 - 19") : QStringLiteral("Bank 20 - 39"),
                            kOkColor, this);
        // Without these buttons the dialog stays on the first page, which QStackedWidget makes
        // current when it is added.
        b->setVisible(has_second_page(s.modelnumber));
        // In a QDialog, Enter in a line edit presses an auto-default button; switching that off
        // here and for the buttons below keeps Enter in a name box from doing so.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, k] { pages_->setCurrentIndex(k); });
        pages_buttons_[size_t(k)] = b;
        page_row->addWidget(b);
    }
    top->addLayout(page_row);

    auto* frame = new QGridLayout;
    clear_ = coloured_button(QStringLiteral("Clear All"), kCancelColor, this);
    left_ = new QPushButton(QStringLiteral("Justify Left"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    default_ = coloured_button(QStringLiteral("Default"), kApplyColor, this);
    center_ = new QPushButton(QStringLiteral("Center"), this);
    ok_ = coloured_button(QStringLiteral("Ok"), kOkColor, this);
    const std::array<QPushButton*, 6> buttons{clear_, left_, cancel_, default_, center_, ok_};
    // Three buttons to a row: k = 4, Center, goes to row 1, column 1.
    for (size_t k = 0; k < buttons.size(); ++k) {
        buttons[k]->setAutoDefault(false);
        frame->addWidget(buttons[k], int(k / 3), int(k % 3));
    }
    auto* frame_row = new QHBoxLayout;
    // The stretch stands before the buttons in the wide layout and pushes them right; in the
    // narrow one it follows them and keeps them left.
    if (wide) frame_row->addStretch();
    frame_row->addLayout(frame);
    if (!wide) frame_row->addStretch();
    top->addLayout(frame_row);
    max_label_ = new QLabel(QStringLiteral("Maximum %1 characters.").arg(s.alpha_len), this);
    max_label_->setStyleSheet(QStringLiteral("color: #0000FF;"));
    top->addWidget(max_label_);

    // Stores before accept(), while the dialog is still open and the boxes hold the final texts.
    connect(ok_, &QPushButton::clicked, this, [this] {
        store();
        accept();
    });
    // The flag is set before reject() ends exec(), so edit_bank_names finds it set. Nothing is
    // stored on this path.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        state().bnames_cancelled = 1;
        reject();
    });
    connect(center_, &QPushButton::clicked, this,
            [this] { change_boxes([](const QString& t, int) { return centered_name(t); }); });
    connect(left_, &QPushButton::clicked, this,
            [this] { change_boxes([](const QString& t, int) { return left_justified_name(t); }); });
    connect(clear_, &QPushButton::clicked, this,
            [this] { change_boxes([](const QString&, int) { return QString(); }); });
    connect(default_, &QPushButton::clicked, this,
            [this] { change_boxes([](const QString&, int i) { return default_bank_name(i); }); });
}

void BankNamesWindow::load() {
    const ProgramState& s = state();
    const BankNamesForm form = load_bank_names(doc_);
    global_->setChecked(form.use_global);
    for (size_t i = 0; i < kBankNameBoxes; ++i) {
        // The number shown is the index plus bank_offset: with an offset of 1 the first box reads
        // "Bank 1 :".
        labels_[i]->setText(QStringLiteral("Bank %1 :").arg(int(i) + s.bank_offset));
        // The length limit has to be set before the text: QLineEdit cuts a text to the limit in
        // force, so a longer alpha_len would come too late for a name already cut at 16.
        boxes_[i]->setMaxLength(s.alpha_len);
        boxes_[i]->setText(form.names[i]);
        enables_[i]->setChecked(form.enabled[i]);
    }
}

// Runs change over every box, including those on the other page and hidden ones, with the present
// text and the box index. The result passes through setText, so anything longer than the box limit
// is cut.
template <typename Change> void BankNamesWindow::change_boxes(Change change) {
    for (size_t i = 0; i < kBankNameBoxes; ++i)
        boxes_[i]->setText(change(boxes_[i]->text(), int(i)));
}

// Reads the widgets as they stand, hidden or not. Besides store(), the settings writer
// name_writes_ calls it.
BankNamesForm BankNamesWindow::form() const {
    BankNamesForm form;
    for (size_t i = 0; i < kBankNameBoxes; ++i) {
        form.names[i] = boxes_[i]->text();
        form.enabled[i] = enables_[i]->isChecked();
    }
    form.use_global = global_->isChecked();
    return form;
}

// The document comes first, then the settings. The settings writer gets its values from form() and
// not from f.
void BankNamesWindow::store() {
    BankNamesForm f = form();
    store_bank_names(doc_, f);
    name_writes_.write();
}

// Does not clear bnames_cancelled itself. A caller has to do that first, as open_bank_names does,
// or an earlier Cancel still makes this return false.
bool edit_bank_names(QWidget* parent, Document& doc) {
    BankNamesWindow w(doc, parent);
    w.exec();
    return state().bnames_cancelled == 0;
}

void open_bank_names(QWidget* parent, EditorForm& form) {
    state().bnames_cancelled = 0;
    if (edit_bank_names(parent, form.doc())) form.apply_bnames();
}

} // namespace qurel::tools
