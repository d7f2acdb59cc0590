/*
 * Finds the help line for a grid column by walking one fixed table from the top. column_help asks
 * names whether a row lists the caption, then asks holds whether the row applies to the current
 * program state, and the first row passing both supplies the text. Several captions stand in more
 * than one row, so the order of the table is part of its meaning: rows bound to a model or mode
 * come before the general row of the same caption. Nothing is kept between calls, so a change of
 * model, modes or alpha_len shows in the next lookup.
 */
#include "model/column_help.h"

#include "core/program_state.h"
#include "model/model_state.h"

#include <array>

namespace qurel::model {

namespace {

// The condition a row carries besides its captions. ModeFm and ModeWfm can hold at the same time,
// so the order of the "Mode" rows decides: with mode_fm and mode_wfm both nonzero the ModeFm row
// is used, and with both zero the search goes on to the Always row. This enum is private to the
// file and separate from the When of domain_rules.h, which has other values.
enum class When {
    Always,
    // The only condition that reads model_a and model_b; rows with another condition carry zeros
    // there.
    Model,
    ModeFm,
    ModeWfm
};

// One help text with the captions that share it. A conditional row must stand above the Always row
// of the same caption, because a row below that one could never be reached. For "SQ Mode" on model
// 245, the row for 101 lists the caption but its condition fails, and the next row, for 245, gives
// the text. A model other than 101, 245 and 1030 gets as far as the Always row.
struct HelpRow {
    // An entry is either a plain caption or a reference such as kAlphaCaptionRef, which
    // resolve_caption turns into the caption to compare. The longest row, the ON or OFF one, uses
    // 23 of the 24 places. A row with more than 24 captions does not compile until the array is
    // made larger.
    std::array<const char*, 24> captions; // unused entries stay nullptr
    When when;
    // Rows for a single model leave model_b at 0. The "PL/DPL" row fills both fields, so models 96
    // and 300 share its text.
    qint16 model_a; // When::Model: the row applies on these model codes
    qint16 model_b;
    // Only the number for "%1" is filled in, so a new text cannot use further place markers.
    const char* text; // "%1" stands for alpha_len
};

// Searched from the top; the first row whose caption and condition match gives the text.
// clang-format off
const HelpRow kHelpRows[] = {
    {{"DMR Tslot"}, When::Always, 0, 0,
     "Enter DMR slot (for DMR trunk only)"},
    {{"ColorCode"}, When::Always, 0, 0,
     "Enter DMR color code 0-15, leave blank for search."},
    {{"AGC"}, When::Always, 0, 0,
     "AGC for AM modes only"},
    {{"RF Gain", "RF-Gain"}, When::Model, 1030, 0,
     "set RG gain 1-9 or Max (Default)"},
    {{"RF Gain", "RF-Gain"}, When::Always, 0, 0,
     "set RG gain 0-99, also set AGC to manual"},
    {{"Service Type"}, When::Always, 0, 0,
     "Select Service type. You must select a service type else frequency or talkgroup is not "
     "scanned."},
    {{"Tone"}, When::Always, 0, 0,
     "Select Tone, TSQL = analog subtone  DTCS = digital subtone"},
    {{"DTCS Polarity"}, When::Always, 0, 0,
     "Select DTCS Polarity. Select N=Normal or R=Reverse"},
    {{"Step FM", "Step SSB", "Step"}, When::Always, 0, 0,
     "Select step. Use F2 or double click to edit."},
    {{"Bank Group"}, When::Always, 0, 0,
     "Select Alpha Group A-Z"},
    {{"Bank Channel"}, When::Always, 0, 0,
     "Select 0-99"},
    {{"Skip"}, When::Always, 0, 0,
     "Select skip. Select Off, Skip or Pskip. S=SKIP P=PSKIP"},
    {{"Duplex"}, When::Always, 0, 0,
     "Select duplex. Select Simplex, +Duplex or -Duplex. S=Simplex -=-Duplex +=+Duplex"},
    {{"P25NAC"}, When::Always, 0, 0,
     "Select P25 NAC code (DV1/BCD396XT/BCD996XT/P2 only!). Press S for SEARCH. Use F2 or double "
     "click to edit."},
    {{"AudioType"}, When::Always, 0, 0,
     "Select All, Analog or Digital. You can use shortcuts: A=Analog D=Digital L=All."},
    {{"Alert Pattern"}, When::Always, 0, 0,
     "Select On, Slow or Fast. You can use shortcuts: S=Slow F=Fast O=On."},
    {{"Alert Light"}, When::Always, 0, 0,
     "Select Alert Color. Yo can use shortcuts: R=Red B=Blue Y=Yellow C-Cyan."},
    {{"Frequency", "Start Frequency", "Stop Frequency"}, When::Always, 0, 0,
     "Enter frequency, press enter or TAB to store frequency. Use escape to restore original "
     "frequency."},
    {{"Offset Frequency"}, When::Always, 0, 0,
     "Enter offset frequency ( 0 - 159.0 MHz ), press enter or TAB to store frequency. Use escape "
     "to restore original frequency."},
    {{"Car", "Car#"}, When::Always, 0, 0,
     "Enter car number (1-999)"},
    {{"lcn", "LCN"}, When::Always, 0, 0,
     "Enter LCN for Edacs or LT systems (LT: 0-20 Edacs: 0-30). N/A for MOT systems."},
    {{"NumberTag", "Number Tag"}, When::Always, 0, 0,
     "Enter number tag 0-999 (optional)"},
    {{"VolumeOffset", "Volume Offset"}, When::Always, 0, 0,
     "Enter volume offset: -3 to 3 (default = 0)"},
    {{"Primary"}, When::Always, 0, 0,
     "Set to YES if this is the primary frequency of this driver."},
    {{"Mode"}, When::ModeFm, 0, 0,
     "Select receive mode, you can use shortcuts, for example: A=AM, F=FM etc."},
    {{"Mode"}, When::ModeWfm, 0, 0,
     "Select receive mode, you can use shortcuts, for example: A=AM, F=FM W=WFM"},
    {{"Mode"}, When::Always, 0, 0,
     "Select receive mode"},
    {{"Frequencies"}, When::Always, 0, 0,
     "Enter trunk frequencies. Press F2 or doubleclick to edit trunk frequencies."},
    {{"Edit TTables"}, When::Always, 0, 0,
     "Enter custom Motorola trunk tables. Press F2 or doubleclick to edit tables. T-Tables must "
     "be set to Custom."},
    {{kAlphaCaptionRef}, When::Always, 0, 0,
     "Enter alpha tag, %1 characters are stored. Press enter or TAB to store. Use escape to "
     "restore original data. Use F2/double click to Edit."},
    {{kCommentsCaptionRef}, When::Always, 0, 0,
     "Comments field, comments are only saved in RSF format files. Use F2/double click to Edit. "
     "Max. 60 characters are stored. NOT stored in BIN format files!"},
    {{"LED Color"}, When::Always, 0, 0,
     "Select LED color 0 - 7. Enter number or use double click or F2 to show selection box."},
    {{"SQ Mode"}, When::Model, 101, 0,
     "Select subtone mode in analog mode, All, CTCSS or DCS. You can use shortcuts: C=CTCSS D=DCS "
     "or double click/F2 to edit data."},
    {{"SQ Mode"}, When::Model, 245, 0,
     "Select subtone mode, CTCSS, DCS, P25. You can use shortcuts: C=CTCSS D=DCS P=P25 or double "
     "click/F2 to edit data."},
    {{"SQ Mode"}, When::Model, 1030, 0,
     "Select subtone mode, CTCSS, DCS, P25, CSQL/Dstar, RAN/NXDN Common ID/dPMR DCR/UC. Use F2 to "
     "edit data."},
    {{"SQ Mode"}, When::Always, 0, 0,
     "Select subtone mode, CTCSS, DCS, P25 or search. You can use shortcuts: C=CTCSS D=DCS P=P25 "
     "S=Search or double click/F2 to edit data."},
    {{"AutoMode", "AFC", "NB", "Offset", "Avoid", "Select", "RF Amplifier", "Delay", "Trunk",
      "Priority", "Attenuator", "Narrow FM", "AudioBoost", kLoutstringRef, "Latch LED",
      "SuperTrack", "Digital AGC", "Edacs Invert", "Favorite", "Skywarn", "LTR Automove HR",
      "Zeromatic", "Special"}, When::Always, 0, 0,
     "Select ON or OFF. You can use shortcuts 0 or F = OFF, 1 or N = ON. Use double click or "
     "space bar to toggle data ON/OFF."},
    {{"Scan Lists"}, When::Always, 0, 0,
     "Select Scanlist 1-20, use keyboard 1-0 for scanlist 1-10 and Q-P for scanlists 11-20. Or "
     "use double-click/F2 to edit data."},
    {{"SQ Code", "SQ Code_c", "SQ Code_d", "SQ Code_n", "SQ Code_dmr"}, When::Model, 245, 0,
     "Select subtone code use F2/doubleclick to edit, SQ Mode must be set before setting SQ Code. "
     "P25 code is in hex format 000 - FFF."},
    {{"SQ Code", "SQ Code_c", "SQ Code_d", "SQ Code_n", "SQ Code_dmr"}, When::Always, 0, 0,
     "Select subtone code, SQ Mode must be set before setting SQ Code. P25 code is in hex format "
     "000 - FFF. Use S for Search mode."},
    {{"PL/DPL", "DTCS", "TSQL", "CTCSS", "DCS", "CTCSS-R", "DCS-R", "DTCS-R"}, When::Model, 96, 300,
     "Select subtone code, MODE must be set before setting subtone (CTCSS or DCS). Use S for "
     "Search mode."},
    {{"PL/DPL", "DTCS", "TSQL", "CTCSS", "DCS", "CTCSS-R", "DCS-R", "DTCS-R"}, When::Always, 0, 0,
     "Select subtone code, F2/double click to edit. Use S for Search mode."},
    {{"LED Mode"}, When::Always, 0, 0,
     "Select Solid or Flash. You can use shortcuts S = Solid F = Flash. Use double click or F2 to "
     "edit."},
    {{"Backlight"}, When::Always, 0, 0,
     "Select On, Off or Flash. You can use shortcuts 1 = On, 0 = Off , F = Flash. Use double "
     "click or F2 to edit."},
    {{"Delay Time", "Dwell"}, When::Model, 125, 0,
     "Enter delay time -10 to 5s. Negative delay will cause scanner to resume after selected "
     "interval. Use shortcuts 1,2,5,- etc. "},
    {{"Delay Time", "Dwell"}, When::Model, 245, 0,
     "Enter delay time -10 to 30s. Negative delay will cause scanner to resume after selected "
     "interval. Use shortcuts 1,2,5,- etc. "},
    {{"Delay Time", "Dwell"}, When::Always, 0, 0,
     "Enter delay or dwell time 0-200 mS. Press enter or TAB to store delay time. Use escape to "
     "restore original data. "},
    {{"Search Mode", "SearchMode"}, When::Always, 0, 0,
     "Select receive mode, you can use these shortcuts: A=AM F=FM N=NFM or use double click/F2 to "
     "edit data."},
    {{"Alarm"}, When::Always, 0, 0,
     "Select alarm sound. Use double click or F2 to edit."},
    {{"Trunk System"}, When::Always, 0, 0,
     "Select Trunk system. Every talkgroup must be linked to a Trunk system. Use double click or "
     "F2 to edit. To enter Trunk system click Trunk Systems in object browser."},
    {{"Search Dir"}, When::Always, 0, 0,
     "Select search dir UP or DOWN. You can use shortcuts U = Up , D = Down. Use double click or "
     "F2 to edit."},
    {{"SRVC"}, When::Always, 0, 0,
     "Select service search. Use double click or F2 to edit."},
    {{"Type"}, When::Always, 0, 0,
     "Select sweep type. Use double click or F2 to edit."},
    {{"Groups", "Sub Bands"}, When::Always, 0, 0,
     "Select groups. Use double click or F2 to edit (depends on selected SRVC or SWEEPER band)"},
    {{"Talkgroup ID", "Talkgroup"}, When::Model, 245, 0,
     "Enter talkgroup, press enter or TAB to store. Use F2/double click to edit. Format: "
     "MOT:1-65535 / EDA:AA-FFS / LTR:A-HH-UUU / AHHUUU "},
    {{"Talkgroup ID", "Talkgroup"}, When::Always, 0, 0,
     "Enter talkgroup, press enter or TAB to store. Use F2/double click to edit. Press i for "
     "icall or UID. Format: MOT:1-65535 / EDA:AA-FFS / LTR:A-HH-UUU / AHHUUU "},
    {{"TalkgroupE"}, When::Always, 0, 0,
     "Enter Edacs talkgroup, press enter or TAB to store. Use F2/double click to edit. EDA:AA-FFS "
     "or use wildcards: AA-FF* or AA-***"},
    {{"TalkgroupM"}, When::Always, 0, 0,
     "Enter Motorola talkgroup, press enter or TAB to store. Use F2/double click to edit. Format: "
     "MOT:1-65535"},
    {{"TalkgroupL"}, When::Always, 0, 0,
     "Enter LT talkgroup, press enter or TAB to store. Use F2/double click to edit. Format: "
     "LTR:A-HH-UUU or AHHUUU (Area Home User)"},
    {{"System Type"}, When::Always, 0, 0,
     "Select Trunk system type. Use F2 or double click to edit. Shortcuts: M= Motorola 800 "
     "E=Edacs Standard L=LTR N=Edacs Narrow"},
    {{"TType"}, When::Always, 0, 0,
     "Select Group or Private. You can use shortcuts G = Group P = Private. Use double click or "
     "F2 to edit."},
    {{"Multi-Site"}, When::Always, 0, 0,
     "Select Off, Roam Stationary. You can use shortcuts 0 = Off, R = Roam, S= Stationary. Use F2 "
     "or double click to edit. For Motorola only."},
    {{"T-Tables"}, When::Always, 0, 0,
     "Select Off, Splinter or Custom. You can use shortcuts 0 = Off, S = Splinter, C= Custom. Use "
     "F2 or double click to edit."},
    {{"Threshold High"}, When::Always, 0, 0,
     "Enter Threshold (1-99) for Motorola Multi site, default value = 95."},
    {{"Threshold Low"}, When::Always, 0, 0,
     "Enter Threshold (1-99) for Motorola Multi site, default value = 75."},
    {{"Fleetmap"}, When::Always, 0, 0,
     "Select Motorola Type 1 Fleetmap setting. Use double click or F2 to edit custom fleetmap."},
    {{"Object-ID"}, When::Always, 0, 0,
     "Object ID is shown for reference only. Software automatically assigns object ID's."},
    {{"Bankname"}, When::Always, 0, 0,
     "Enter bankname, maximum %1 chacaters are stored"},
    {{"IF Bandwidth"}, When::Always, 0, 0,
     "Select IF bandwidth for analog modes."},
};
// clang-format on

bool holds(const HelpRow& row) {
    // The state is fetched for each row tested, so the answer follows the model and modes in force
    // at the time of the call.
    const ProgramState& s = state();
    switch (row.when) {
    case When::Always:
        return true;
    case When::Model:
        // A model_b of 0 means there is no second model. Without the test for it, a modelnumber of
        // 0 would satisfy each Model row that names only one model, and "RF Gain" would then show
        // the text meant for 1030.
        return s.modelnumber == row.model_a || (row.model_b && s.modelnumber == row.model_b);
    case When::ModeFm:
        return s.mode_fm != 0;
    case When::ModeWfm:
        return s.mode_wfm != 0;
    }
    // Reached only if the row holds a value outside the enum; a new When value needs its own case
    // above, or its rows will never apply.
    return false;
}

// Tells whether the row lists the caption. The comparison is exact, with letter case and blanks
// counting, which is why the table spells out variants such as "lcn" and "LCN" or "NumberTag" and
// "Number Tag".
bool names(const HelpRow& row, const QString& caption) {
    // The whole array is walked and nullptr entries are skipped, not taken as the end of the list.
    // References are resolved on each pass, so a caption that was changed at run time is matched
    // by its present text.
    for (const char* entry : row.captions)
        if (entry && resolve_caption(entry) == caption) return true;
    return false;
}

} // namespace

// The caption must be the text shown in the grid, since references in the table are resolved to
// that text before comparing. The captions are tested before the condition, so holds runs only for
// rows that list the caption. If a row lists it but its condition fails, the search simply
// continues, and that is how the general row serves as the fallback.
QString column_help(const QString& caption) {
    for (const HelpRow& row : kHelpRows)
        if (names(row, caption) && holds(row)) {
            // Conversion waits until a row is chosen, so rows that are passed over cost only the
            // caption comparison.
            const QString text = QString::fromLatin1(row.text);
            // Most texts have no "%1", and QString::arg prints a warning when there is no marker
            // to replace, hence the check first. With alpha_len at 12, the alpha tag text reads
            // "Enter alpha tag, 12 characters are stored."
            return text.contains(QLatin1String("%1")) ? text.arg(state().alpha_len) : text;
        }
    // An unknown caption still gives a text to show: "Foo" becomes "N/A Foo", and an empty caption
    // that matches no row becomes "N/A ".
    return QStringLiteral("N/A ") + caption;
}

} // namespace qurel::model
