// The RS data file's line tags, field rules and the extra settings lines shared by its
// writer and reader.
#pragma once

#include "core/namespaces.h"
#include "core/status_fn.h"
#include "document/document.h"

#include <QString>
#include <QStringList>
#include <span>

namespace qurel::document {

// The first line: this text, then a free notice.
inline constexpr char kRsfHeader[] = "RS file V1.01 - ";
inline constexpr char kRsfNotice[] = "Qurel scanner memory editor data file";

// Line tags, matched case-sensitively against the start of a line.
namespace rsf {
inline constexpr char MDL[] = "[MDL]";
inline constexpr char JIX[] = "[JIX]";
inline constexpr char NUMBANKS[] = "[NUMBANKS]";
inline constexpr char NUMCHAN[] = "[NUMCHAN]";
inline constexpr char NUMOFFS[] = "[NUMOFFS]";
inline constexpr char NUM_BANK_OFFS[] = "[NUM_BANK_OFFS]";
inline constexpr char HASFLAGS[] = "[HASFLAGS]";
inline constexpr char C_BANK[] = "[C-BANK]";
inline constexpr char C_CHAN[] = "[C-CHAN]";
inline constexpr char T_BANK[] = "[T-BANK]";
inline constexpr char T_SYS[] = "[T-SYS]";
inline constexpr char T_PLAN[] = "[T-PLAN]";
inline constexpr char P25_PLAN[] = "[P25-PLAN]";
inline constexpr char T_CHAN[] = "[T-CHAN]";
inline constexpr char SETTINGS[] = "[SETTINGS]";
inline constexpr char SR_MAR[] = "[SR-MAR]";
inline constexpr char SR_CB[] = "[SR-CB]";
inline constexpr char SR_FRS[] = "[SR-FRS]";
inline constexpr char SR_3[] = "[SR-3]";
inline constexpr char SR_4[] = "[SR-4]";
inline constexpr char SR_5[] = "[SR-5]";
inline constexpr char SR_6[] = "[SR-6]";
inline constexpr char SR_7[] = "[SR-7]";
inline constexpr char STALK_1[] = "[STALK-1]";
inline constexpr char STALK_2[] = "[STALK-2]";
inline constexpr char LIMIT[] = "[LIMIT]";
inline constexpr char SLIMIT[] = "[SLIMIT]";
inline constexpr char LO_FREQS[] = "[LO-FREQS]";
inline constexpr char LO_FREQ[] = "[LO-FREQ]";
inline constexpr char OMS[] = "[OMS]";
inline constexpr char FIPS[] = "[FIPS]";
inline constexpr char WEBSITE[] = "[WEBSITE]";
inline constexpr char SRLIMIT[] = "[SRLIMIT]";
// Settings of the model-100 panel that the older lines do not carry; older readers skip
// lines they do not know.
inline constexpr char PRIORITY[] = "[PRIORITY]";
inline constexpr char GENERAL[] = "[GENERAL]";
inline constexpr char BANKS_ON[] = "[BANKS-ON]";
inline constexpr char WX_ATT[] = "[WX-ATT]";
} // namespace rsf

// Table bounds of the file.
inline constexpr int kRsfMaxBankLines = 101;    // banks 0..100
inline constexpr int kRsfPlanRows = 17;         // T-PLAN rows 0..16
inline constexpr int kRsfPlanSegments = 10;     // P25-PLAN segments written 0..9
inline constexpr int kRsfMaxTrunkSystem = 20;   // talkgroup banks with plans 0..20
inline constexpr int kRsfTrunkSlots = 13;       // T-SYS settings slots 0..12
inline constexpr int kRsfWebsiteLines = 10;     // WEBSITE k written 0..9
inline constexpr int kRsfSearchLimitLines = 10; // SLIMIT k written 0..9

// A text as one field of a line: every comma becomes ";" so that the field never splits,
// CR and LF become blanks so that the line never breaks.
QString rsf_field_text(const QString& text);

// The same written from `to` on, which has room for all of text; returns the end of what was
// written (the writer's bulk path, without a text of its own).
QChar* put_rsf_field(QChar* to, QStringView text);

// The reverse of the comma rule: every ";" of a field becomes a comma.
QString rsf_text_of_field(const QString& field);

// Text enclosed in double quotes.
QString rsf_quoted(const QString& text);

// The fields of one line by the rule of csv_field: CR and LF dropped, split at every
// comma, one leading and one trailing double quote removed from a field when present;
// a field beyond the end reads as empty.
class RsfFields {
public:
    explicit RsfFields(const QString& line);
    int count() const { return int(fields_.size()); }
    bool has(int n) const { return n >= 0 && n < count(); }
    QString at(int n) const;

private:
    QStringList fields_;
};

// A value of the settings panel that the extra settings lines carry.
struct PanelValue {
    enum class Array {
        ChkPrio,
        Check6,
        TxtPri
    };
    Array array;
    int element;
};

struct PanelLine {
    const char* tag;
    std::span<const PanelValue> values;
};

// The extra settings lines, in the order they are written.
std::span<const PanelLine> panel_lines();

// The panel arrays the extra settings lines read and write.
struct PanelState {
    std::array<qint16, kChkPrioBoxes> chk_prio{};
    std::array<qint16, kWxAttenuators> Check6{};
    std::array<QString, kTxtPriBoxes> txt_pri;
};
PanelState panel_state(const Document& doc);
void apply_panel_state(Document& doc, const PanelState& panel);

// The file text of a panel value: a check box as its number, a text box quoted.
QString panel_field(const PanelState& panel, PanelValue v);

// Sets a panel value from its field: a check box is ticked only by the number 1.
void set_panel_value(PanelState& panel, PanelValue v, const QString& field);

} // namespace qurel::document
