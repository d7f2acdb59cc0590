/*
 * Builds the trunk controls of one bank in three hidden containers and keeps them in step with
 * that bank's record in the document. An edit goes from the control's signal into the record and
 * then raises the modified flag; a refresh goes the other way, from the record into the controls.
 * The shared refreshing_ flag keeps the two directions apart, so that showing a value does not
 * count as editing it. The model at construction decides the positions, the captions and which
 * frames are visible. The trunk frame must be built before the band-plan and fleet-map frames
 * inside it, and refresh needs all controls to exist.
 */
#include "mainwin/trunk_panels.h"

#include "core/modified_flag.h"
#include "core/key_filters.h"
#include "core/number_text.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "document/trunk_record.h"
#include "mainwin/bank_name_box.h"
#include "mainwin/filtered_edit.h"
#include "mainwin/twips_layout.h"
#include "model/widgets/fill_combo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qurel::mainwin {

namespace {

// How the trunk-system panel looks on each family.
struct PanelLayout {
    bool mot800;   // "Mot 800 System Type:" with its third option "Custom/Rebanded"
    bool options;  // "Motorola Options:"
    bool plans_96; // the 3600 and 9600 band-plan frames
    int custtab;   // "Edit Multi Tables": 0 hidden, 1 in the trunk frame, 2 in the 800 frame
    int plan_rows; // band-plan rows shown
    // These two belong together, because the band-plan frame between them is 4035 twips wide: from
    // 2340 it ends at 6375, before 6480, and from 180 it ends at 4215, before 4335.
    int uhf_left, eda_left;
    // The frame may be as low as 3060 on model 300 because the frames that start at 2940 or below
    // are hidden there; the fleet map ends at 1980 + 915 = 2895.
    int ts_height, close_top, sset_top;
    int options_left, options_top;
    const char* uhf_caption;
};

const PanelLayout& layout_for(int model) {
    static const PanelLayout k300{true, false, false, 2,    3,    2340,      6480,
                                  3060, 3360,  2580,  6300, 3000, "VHF/UHF:"};
    static const PanelLayout k160{true, true, false, 0,   3,    2340,      6480,
                                  5040, 4560, 1680,  180, 2940, "VHF/UHF:"};
    static const PanelLayout k96{
        false, false, true, 1, 1, 180, 4335, 5040, 4560, 2580, 6300, 3000, "VHF/UHF/Single Table:"};
    static const PanelLayout kOther{false,
                                    false,
                                    false,
                                    0,
                                    3,
                                    2340,
                                    6480,
                                    5040,
                                    4560,
                                    2580,
                                    6300,
                                    3000,
                                    "VHF/UHF/Single Table:"};
    // A model without a row of its own gets kOther, which hides the 800 frame, the options, both
    // 3600 and 9600 plans and the table button.
    return model == 300 ? k300 : model == 160 ? k160 : model == 96 ? k96 : kOther;
}

constexpr const char* kSubBankCaptions[5] = {"0 (00-29)", "1 (30-59)", "2 (60-89)", "3 (90-119)",
                                             "4 (120-149)"};
constexpr int kSubBankLefts[5] = {1560, 2700, 3840, 5040, 6360};
constexpr int kPlanTops[3] = {540, 900, 1260};
constexpr double kPanelPointSize = 8.25; // the positions are made for this size
constexpr int kOptionWidth800 = 1755;    // room for "Normal (default)" in wider fonts
constexpr int kMaxIdDelay = 10000;
// The two offset limits apply to a band-plan offset other than "0", which is let through as it is.
constexpr int kMinOffset = 380;
constexpr int kMaxOffset = 756;

// Makes a container that stays hidden when its parent is shown, until someone shows it explicitly.
// The font is set here because the child controls inherit it, and their fixed positions leave
// little room for a larger one.
QWidget* white_box(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    QFont panel_font(QStringLiteral("Arial"));
    panel_font.setPointSizeF(kPanelPointSize);
    w->setFont(panel_font);
    w->hide();
    return w;
}

// Returns the widget it has placed, so that a control can be created, placed and stored in one
// expression with its own type kept.
template <class W> W* at(W* w, int l, int t, int width, int h) {
    place_twips(w, l, t, width, h);
    return w;
}

QLabel* header(QWidget* parent, const char* text, int l, int t) {
    auto* label = at(new QLabel(QString::fromLatin1(text), parent), l, t, 1320, 255);
    style_header_label(label);
    return label;
}

} // namespace

// The bank number indexes the document's trunk_panels without a check, so it must be valid, and
// the document must outlive this object because only a reference is kept. The containers are
// children of the parent widget, not of this object.
TrunkBankPanels::TrunkBankPanels(Document& doc, int bank, QWidget* parent)
    : QObject(parent), doc_(doc), bank_(bank), convset_(white_box(parent)),
      subpic_(white_box(parent)), sset_(white_box(parent)) {
    // The layout is read only while building. A later change of model does not move or reveal
    // controls, so another model's look needs a new object.
    const PanelLayout& lay = layout_for(state().modelnumber);
    place_twips(convset_, 60, 60, 9375, 1575);
    place_twips(subpic_, 0, 1680, 9735, 795);
    place_twips(sset_, 1440, lay.sset_top, 11535, 5295);
    build_strip();
    build_sub_banks();
    build_trunk_frames();
    build_plan_rows();
    build_fleet_map();
    // Passing this as the context ends the connection when the object is destroyed, so the
    // notifier cannot call refresh on a dead one.
    connect(&doc.notifier, &DocumentNotifier::panel_values_changed, this, [this] { refresh(); });
    refresh();
}

// Looks the record up again on each call, so the handlers work on the document's live values and
// hold no copy that could go stale. It is const, yet the reference it returns is writable.
TrunkPanel& TrunkBankPanels::values() const { return doc_.trunk_panels[size_t(bank_)]; }

void TrunkBankPanels::changed() {
    if (!refreshing_) set_data_modified(1);
}

// Ties a check box to one number of the record, stored as 1 or 0. The refreshing_ test protects
// stored values the box cannot show: a 2 is shown as unchecked, and without the test unchecking
// the box would overwrite it with 0.
void TrunkBankPanels::bind_check(QCheckBox* box, qint16 TrunkPanel::*field) {
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
        if (refreshing_) return;
        values().*field = on ? 1 : 0;
        changed();
    });
}

// Makes the buttons one exclusive choice whose array index is both the button's id and the stored
// value. Null entries are skipped without shifting the ids of the others.
template <size_t N>
void TrunkBankPanels::bind_options(const std::array<QRadioButton*, N>& options,
                                   qint16 TrunkPanel::*field) {
    auto* group = new QButtonGroup(this);
    for (size_t k = 0; k < N; ++k)
        if (options[k]) group->addButton(options[k], int(k));
    connect(group, &QButtonGroup::idToggled, this, [this, field](int id, bool on) {
        // Changing the choice sends two signals, one for the button going off and one for the
        // button going on. Only the second carries the new value.
        if (refreshing_ || !on) return;
        values().*field = qint16(id);
        changed();
    });
}

void TrunkBankPanels::build_strip() {
    name_ = new BankNameBox(doc_, convset_, bank_);
    header(convset_, "Bank Type:", 0, 900);
    cmb_type = at(new QComboBox(convset_), 1500, 900, 1995, 315);
    // The list is filled before the signal is connected. During construction refreshing_ is still
    // false, so with the order reversed the first entry added could be stored as the bank's type.
    fill_combo(cmb_type, QStringLiteral("300type"));
    chk_enabled = at(new QCheckBox(QStringLiteral("Bank Enabled"), convset_), 1500, 540, 1455, 255);
    chk_closed =
        at(new QCheckBox(QStringLiteral("Closed Mode (-)"), convset_), 1500, 1320, 1935, 255);
    chk_closed->setToolTip(QStringLiteral(
        "Closed mode = Scan only programmed talkgroups / -=open mode +=closed mode"));
    connect(cmb_type, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (refreshing_) return;
        values().cmb_type = qint16(i);
        changed();
        // Called last, so that the receiver finds the new type already in the record. The callback
        // may be unset.
        if (on_type_changed) on_type_changed();
    });
    bind_check(chk_enabled, &TrunkPanel::chk_enabled);
    bind_check(chk_closed, &TrunkPanel::chk_closed);
    // This is a second handler on the same signal. Qt calls handlers in the order they were
    // connected, so bind_check has stored the closed mode before the callback runs.
    connect(chk_closed, &QCheckBox::toggled, this, [this] {
        if (!refreshing_ && on_type_changed) on_type_changed();
    });
}

void TrunkBankPanels::build_sub_banks() {
    header(subpic_, "TGID Sub Banks:", 60, 60);
    for (int k = 0; k < 5; ++k) {
        chk_sb[size_t(k)] = at(new QCheckBox(QString::fromLatin1(kSubBankCaptions[k]), subpic_),
                               kSubBankLefts[k], 60, 1400, 255);
        // A pointer to member cannot name one element of an array, so these five boxes are
        // connected by hand instead of through bind_check.
        connect(chk_sb[size_t(k)], &QCheckBox::toggled, this, [this, k](bool on) {
            if (refreshing_) return;
            values().chk_sb[size_t(k)] = on ? 1 : 0;
            changed();
        });
    }
    header(subpic_, "ID Delay (mS):", 60, 480);
    txt_idd = at(new FilteredEdit(subpic_), 1500, 480, 855, 285);
    txt_idd->setMaxLength(4);
    txt_idd->key_filter = key_filter_digits;
    // The textEdited signal comes only from the user's typing, not from text set by the program,
    // so no refreshing_ test is needed here.
    connect(txt_idd, &QLineEdit::textEdited, this, [this](const QString& t) {
        values().txt_idd = t;
        changed();
    });
    // Typing stores the raw text at once; leaving the field replaces it by the limited text, with
    // "0" for an emptied field. Box and record are given the same string, so they agree
    // afterwards.
    txt_idd->on_focus_out = [this] {
        QString t = txt_idd->text();
        clamp_text(t, 0, kMaxIdDelay, 0);
        if (t.isEmpty()) t = QStringLiteral("0");
        set_text_quietly(txt_idd, t);
        values().txt_idd = t;
    };
    // "All On" and "All Off" beside the switches act on this bank's switches.
    all_on = at(new QPushButton(QStringLiteral("All On"), subpic_), 7800, 60, 735, 255);
    all_off = at(new QPushButton(QStringLiteral("All Off"), subpic_), 8580, 60, 735, 255);
    // Each setChecked runs the box's own toggled handler, which stores the value and raises the
    // modified flag. Boxes already in the wanted state send nothing, so pressing "All On" twice
    // changes nothing the second time.
    for (QPushButton* b : {all_on, all_off})
        connect(b, &QPushButton::clicked, this, [this, b] {
            for (QCheckBox* box : chk_sb)
                box->setChecked(b == all_on);
        });
}

// Frames that a model does not use are still built and only hidden, so that binding and refresh
// can treat their controls alike on all models. The exception is the third 800 option, which is
// not created at all where the 800 frame is hidden.
void TrunkBankPanels::build_trunk_frames() {
    const PanelLayout& lay = layout_for(state().modelnumber);
    auto* ts = twips_frame(sset_, "Trunk Settings:", 60, 0, 8355, lay.ts_height);
    // The band-plan and fleet-map builders take this as their parent.
    frm_ts_ = ts;
    // Created after the frame because later siblings lie on top: except on model 300 the button's
    // top, 4560, falls within the frame's height of 5040.
    cmd_closetr =
        at(new QPushButton(QStringLiteral("Close"), sset_), 360, lay.close_top, 1215, 315);
    // The callback is looked up at the click, so the window may assign it after construction.
    connect(cmd_closetr, &QPushButton::clicked, this, [this] {
        if (on_close) on_close();
    });
    frm_800 = twips_frame(ts, "Mot 800 System Type:", 180, 300, 2055, 1635);
    frm_800->setVisible(lay.mot800);
    const char* k800[3] = {"Normal (default)", "Splinter", "Custom/Rebanded"};
    // Without the third option opt_splint[2] stays null, which bind_options and refresh both allow
    // for.
    for (int k = 0; k < (lay.mot800 ? 3 : 2); ++k)
        opt_splint[size_t(k)] = at(new QRadioButton(QString::fromLatin1(k800[k]), frm_800), 240,
                                   360 + 300 * k, kOptionWidth800, 195);
    bind_options(opt_splint, &TrunkPanel::opt_splint);

    frm_eda = twips_frame(ts, "Edacs ID format:", lay.eda_left, 300, 1695, 1635);
    cm_afs = at(new QComboBox(frm_eda), 180, 540, 1275, 315);
    fill_combo(cm_afs, QStringLiteral("afs"));
    connect(cm_afs, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (refreshing_) return;
        values().cm_afs = qint16(i);
        changed();
    });

    frm_3600 = twips_frame(ts, "Mot 3600 Systems Bandplan (Func-3):", 180, 2940, 2955, 1515);
    frm_9600 = twips_frame(ts, "Mot 9600 Systems Bandplan (Func-4):", 3240, 2940, 2955, 1515);
    frm_3600->setVisible(lay.plans_96);
    frm_9600->setVisible(lay.plans_96);
    const char* k3600[4] = {"Normal", "Splinter", "Single Table", "Multi Tables"};
    const char* k9600[3] = {"Normal", "Single Table", "Multi Tables"};
    for (int k = 0; k < 4; ++k)
        opt_3600[size_t(k)] = at(new QRadioButton(QString::fromLatin1(k3600[k]), frm_3600), 240,
                                 300 + 300 * k, 2415, 195);
    for (int k = 0; k < 3; ++k)
        opt_9600[size_t(k)] = at(new QRadioButton(QString::fromLatin1(k9600[k]), frm_9600), 240,
                                 300 + 300 * k, 2235, 195);
    bind_options(opt_3600, &TrunkPanel::opt_3600);
    bind_options(opt_9600, &TrunkPanel::opt_9600);

    frm_set = twips_frame(ts, "Motorola Options:", lay.options_left, lay.options_top, 7995, 1020);
    frm_set->setVisible(lay.options);
    chk_stat = at(new QCheckBox(QStringLiteral("Status Bit On/Yes"), frm_set), 240, 300, 3375, 255);
    chk_eot = at(new QCheckBox(QStringLiteral("End Of Tone On/Yes"), frm_set), 240, 660, 3375, 255);
    chk_cc = at(new QCheckBox(QStringLiteral("Control Channel On"), frm_set), 3840, 300, 2295, 255);
    chk_ids = at(new QCheckBox(QStringLiteral("ID Scan delay"), frm_set), 3840, 660, 2295, 255);
    bind_check(chk_stat, &TrunkPanel::chk_stat);
    bind_check(chk_eot, &TrunkPanel::chk_eot);
    bind_check(chk_cc, &TrunkPanel::chk_cc);
    bind_check(chk_ids, &TrunkPanel::chk_ids);

    // The position below counts from the chosen parent's corner. In the 800 frame the third option
    // ends at 960 + 195 = 1155 and the button runs from 1200 to 1575, inside the height of 1635.
    QWidget* custtab_parent = lay.custtab == 2 ? static_cast<QWidget*>(frm_800) : ts;
    cmd_custtab = new QPushButton(QStringLiteral("Edit Multi Tables"), custtab_parent);
    cmd_custtab->setStyleSheet(QStringLiteral("background: rgb(128, 255, 255);"));
    if (lay.custtab == 2)
        place_twips(cmd_custtab, 100, 1200, 1755, 375);
    else
        place_twips(cmd_custtab, 6300, 4020, 1755, 375);
    cmd_custtab->setVisible(lay.custtab != 0);
    connect(cmd_custtab, &QPushButton::clicked, this, [this] { edit_multi_tables(); });
}

// Builds three rows whatever the model and hides those past plan_rows, so refresh can fill them
// all without null tests. With plan_rows 1 only the row at 540 is shown, while the values of the
// other two stay in the record.
void TrunkBankPanels::build_plan_rows() {
    const PanelLayout& lay = layout_for(state().modelnumber);
    frm_uhf = twips_frame(frm_ts_, lay.uhf_caption, lay.uhf_left, 300, 4035, 1635);
    const char* headings[3] = {"Frequency:", "Offset:", "Step:"};
    const int heading_lefts[3] = {240, 1620, 2820};
    for (int i = 0; i < 3; ++i)
        at(new QLabel(QString::fromLatin1(headings[i]), frm_uhf), heading_lefts[i], 300, 1035, 195);
    for (int r = 0; r < 3; ++r) {
        const size_t k = size_t(r);
        txt_fr[k] = at(new FilteredEdit(frm_uhf), 240, kPlanTops[r], 1215, 285);
        txt_fr[k]->key_filter = key_filter_freq;
        txt_off[k] = at(new FilteredEdit(frm_uhf), 1620, kPlanTops[r], 1035, 285);
        txt_off[k]->key_filter = key_filter_digits;
        cm_step[k] = at(new QComboBox(frm_uhf), 2820, kPlanTops[r], 1035, 315);
        // Filled before its signal is connected, for the same reason as the bank type list.
        fill_combo(cm_step[k], trunk_step_key());
        for (QWidget* w : {static_cast<QWidget*>(txt_fr[k]), static_cast<QWidget*>(txt_off[k]),
                           static_cast<QWidget*>(cm_step[k])})
            w->setVisible(r < lay.plan_rows);
        connect(txt_fr[k], &QLineEdit::textEdited, this, [this, k](const QString& t) {
            values().txt_fr[k] = t;
            changed();
        });
        connect(txt_off[k], &QLineEdit::textEdited, this, [this, k](const QString& t) {
            values().txt_off[k] = t;
            changed();
        });
        // An offset of "0" is kept although it lies below the least offset of 380. Other text is
        // limited with the bounds 380 and 756, and an emptied field becomes 380. The limit waits
        // until the field is left, because a number being typed, such as the 5 of 500, starts out
        // of range.
        txt_off[k]->on_focus_out = [this, k] {
            QString t = txt_off[k]->text();
            if (t == QLatin1String("0")) return;
            clamp_text(t, kMinOffset, kMaxOffset, kMinOffset);
            if (t.isEmpty()) t = QString::number(kMinOffset);
            set_text_quietly(txt_off[k], t);
            values().txt_off[k] = t;
        };
        connect(cm_step[k], &QComboBox::currentIndexChanged, this, [this, k](int i) {
            if (refreshing_) return;
            values().cm_step[k] = qint16(i);
            changed();
        });
    }
}

// The eight blocks stand 960 twips apart and each list is 915 wide, so the last one starts at 6900
// and ends at 7815, within the frame's 7995.
void TrunkBankPanels::build_fleet_map() {
    frm_fleet = twips_frame(frm_ts_, "Motorola Type1 Fleetmap:", 180, 1980, 7995, 915);
    for (int n = 0; n < 8; ++n) {
        at(new QLabel(QStringLiteral("Block %1:").arg(n), frm_fleet), 180 + 960 * n, 240, 585, 195);
        cm_b[size_t(n)] = at(new QComboBox(frm_fleet), 180 + 960 * n, 480, 915, 315);
        fill_combo(cm_b[size_t(n)], QStringLiteral("Cmap"));
        connect(cm_b[size_t(n)], &QComboBox::currentIndexChanged, this, [this, n](int i) {
            if (refreshing_) return;
            values().cm_b[size_t(n)] = qint16(i);
            changed();
        });
    }
}

void TrunkBankPanels::edit_multi_tables() {
    prompter().message(QStringLiteral("The multi-table editor is not available yet."));
    // The model test also guards the index used below, because opt_splint[2] is null on models
    // without the 800 frame. Checking the button stores the 2 through the handler made by
    // bind_options.
    if (state().modelnumber != 300 || values().opt_splint == 2) return;
    if (prompter().ask(QStringLiteral("Set System Type to custom?"), QString(),
                       Prompter::Buttons::YesNo) == Prompter::Answer::Yes)
        opt_splint[2]->setChecked(true);
}

// Copies the record into the controls. The flag must stay raised until the last control is set,
// because the setters send the same signals as the user's edits and the handlers would write into
// the very record being read. Nothing may return early in between, or later edits would be
// ignored.
void TrunkBankPanels::refresh() {
    refreshing_ = true;
    const TrunkPanel& v = values();
    cmb_type->setCurrentIndex(v.cmb_type);
    const std::pair<QCheckBox*, qint16> checks[] = {
        {chk_enabled, v.chk_enabled}, {chk_closed, v.chk_closed}, {chk_stat, v.chk_stat},
        {chk_eot, v.chk_eot},         {chk_cc, v.chk_cc},         {chk_ids, v.chk_ids}};
    // Only a stored 1 counts as on; other numbers show as off and are not altered.
    for (const auto& [box, value] : checks)
        box->setChecked(value == 1);
    for (size_t k = 0; k < chk_sb.size(); ++k)
        chk_sb[k]->setChecked(v.chk_sb[k] == 1);
    set_text_quietly(txt_idd, v.txt_idd);
    // The clamp keeps the index inside the array for values outside 0 to 2. The null test covers a
    // stored 2 where only two options were built; the record then keeps its 2.
    if (QRadioButton* o = opt_splint[size_t(std::clamp<int>(v.opt_splint, 0, 2))])
        o->setChecked(true);
    opt_3600[size_t(std::clamp<int>(v.opt_3600, 0, 3))]->setChecked(true);
    opt_9600[size_t(std::clamp<int>(v.opt_9600, 0, 2))]->setChecked(true);
    cm_afs->setCurrentIndex(v.cm_afs);
    for (size_t n = 0; n < cm_b.size(); ++n)
        cm_b[n]->setCurrentIndex(v.cm_b[n]);
    for (size_t r = 0; r < txt_fr.size(); ++r) {
        set_text_quietly(txt_fr[r], v.txt_fr[r]);
        set_text_quietly(txt_off[r], v.txt_off[r]);
        cm_step[r]->setCurrentIndex(v.cm_step[r]);
    }
    name_->show_bank(bank_);
    refreshing_ = false;
}

} // namespace qurel::mainwin
