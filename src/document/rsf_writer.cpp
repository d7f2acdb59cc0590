/*
 * Builds the whole data file as one text and saves it. rsf_text runs a Writer, which appends the
 * header, then each bank with its channel and talkgroup rows, then the search settings, the
 * search-limit grid if the model has one, and the panel lines. save_file prepares the grids and
 * the file name around that, writes the text and reports the result. Field positions and line
 * order have to match what the section readers expect.
 */
#include "document/rsf_writer.h"

#include "core/modified_flag.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "core/text_file.h"
#include "grid/engine_state.h"
#include "grid/grid_presentation.h"
#include "grid/storage_mapping.h"

namespace qurel::document {

namespace {

constexpr char kEol[] = "\r\n";
constexpr int kRadioshackNameLength = 4;
constexpr qsizetype kTypicalFileChars = 64 * 1024;

QString flag_text(qint16 v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// Meant for one run: out_ is only appended to and never cleared. The document is not const because
// saving a bank overwrites its record grids.
class Writer {
public:
    explicit Writer(Document& doc) : doc_(doc), s_(state()) {}

    QString run(const StatusFn& status) {
        out_.reserve(kTypicalFileChars);
        header();
        // The reader refuses a file with more than kRsfMaxBankLines bank lines, so no more are
        // written.
        const int banks = std::min(int(s_.num_banks), kRsfMaxBankLines);
        for (int i = 0; i < banks; ++i) {
            if (status) status(QStringLiteral("Saving bank: ") + QString::number(i));
            bank(i);
        }
        settings();
        if (s_.lgrid_on) search_limit_grid();
        panel();
        return out_;
    }

private:
    // One line: the tag and its fields, comma-separated.
    void line(const char* tag, const QStringList& fields = {}) {
        out_ += QLatin1String(tag);
        for (const QString& f : fields) {
            out_ += u',';
            out_ += f;
        }
        out_ += QLatin1String(kEol);
    }

    // The tag, the row number and every data cell of the row quoted. The bulk of the file, so
    // the cells are written straight into room made for the whole row.
    void row_line(const char* tag, const Grid& g, int r) {
        out_ += QLatin1String(tag);
        out_ += u',';
        out_ += QString::number(r);
        constexpr qsizetype kQuotesAndComma = 3;
        // Size of the line end without the terminating zero, here 2. Each cell adds its length
        // plus 3: the cells "AB" and "" need 2 + 5 + 3 = 10 characters.
        qsizetype room = qsizetype(std::size(kEol)) - 1;
        for (int c = 1; c < g.cols(); ++c)
            room += g.text(r, c).size() + kQuotesAndComma;
        const qsizetype start = out_.size();
        out_.resize(start + room);
        // The pointer is taken after the resize, which may move the buffer.
        QChar* to = out_.data() + start;
        for (int c = 1; c < g.cols(); ++c) {
            *to++ = u',';
            *to++ = u'"';
            // The room was counted from the cell's own length, so put_rsf_field must write exactly
            // one character for each character of the cell; more would run past the end of the
            // text.
            to = put_rsf_field(to, g.text(r, c));
            *to++ = u'"';
        }
        for (const char* eol = kEol; *eol; ++eol)
            *to++ = QLatin1Char(*eol);
    }

    // Values pass through here because line() separates fields with bare commas; the reader turns
    // ";" back into a comma.
    static QString text(const QString& t) { return rsf_field_text(t); }
    static QString quoted(const QString& t) { return rsf_quoted(rsf_field_text(t)); }

    void header() {
        out_ += QLatin1String(kRsfHeader) + QLatin1String(kRsfNotice) + QLatin1String(kEol);
        line(rsf::MDL, {QStringLiteral("x2a")});
        line(rsf::JIX, {text(s_.edition_name)});
        line(rsf::NUMBANKS, {QString::number(s_.num_banks)});
        line(rsf::NUMCHAN, {QString::number(s_.num_chan)});
        // The two offset lines appear only when the offset is 1. The section readers recognise the
        // header tags but take no values from them.
        if (s_.chan_base == 1) line(rsf::NUMOFFS, {QString::number(s_.chan_base)});
        if (s_.bank_offset == 1) line(rsf::NUM_BANK_OFFS, {QString::number(s_.bank_offset)});
        // The flags have no names in the file, only positions, so their order and the repeated
        // trunk_capable must stay.
        QStringList flags;
        for (qint16 f :
             {s_.trunk_capable, s_.mode_p25, s_.trunk_capable, s_.mode_ltr, s_.hide_bank_tabs,
              s_.tabs_building, s_.tree_built, s_.dummy_bank, s_.trunk_caps_1, s_.trunk_caps_2,
              s_.psr300_flag, s_.show_convset, s_.show_subpic})
            flags << flag_text(f);
        line(rsf::HASFLAGS, flags);
    }

    QStringList bank_fields(int i) const {
        return {QString::number(i), text(doc_.bank_names[size_t(i)]),
                text(doc_.bank_enabled[size_t(i)])};
    }

    // The used rows of a bank's record copy; none when the bank has no grid.
    void record_rows(const char* tag, const Grid* live, Grid& record,
                     void (*save)(const Grid*, Grid&)) {
        if (!live) return;
        // One record grid serves all banks and is refilled from the live grid here. A row whose
        // column 1 is empty is not written, but the others keep their row numbers, so gaps between
        // rows survive a save and a load.
        save(live, record);
        for (int r = 1; r < record.rows(); ++r)
            if (!record.text(r, 1).isEmpty()) row_line(tag, record, r);
    }

    // The bank line has to come first: the reader takes a channel line before any bank line as a
    // fault.
    void bank(int i) {
        line(rsf::C_BANK, bank_fields(i));
        record_rows(rsf::C_CHAN, doc_.convgrid(i), doc_.savegrid, g_save_convgrid);
        if (s_.trunk_capable) trunk_bank(i);
    }

    void trunk_bank(int i) {
        // This line moves the reader on to the next talkgroup bank, so it must precede the system,
        // plan and talkgroup lines.
        line(rsf::T_BANK, bank_fields(i));
        // The empty third field keeps slot 0 at field 4, where t_sys reads it.
        QStringList sys{QString::number(i), text(doc_.trunk_type.at(i, 0)), QString()};
        for (int slot = 0; slot < kRsfTrunkSlots; ++slot)
            sys << quoted(doc_.trunk_settings.at(i, slot));
        line(rsf::T_SYS, sys);
        for (int k = 0; k < kRsfPlanRows; ++k) {
            // Plan field 1 decides whether a row is in use; for the band plan below it is field 4.
            if (doc_.trunk_plan.at(i, k, 1).isEmpty()) continue;
            QStringList f{rsf_quoted(QString::number(k))};
            for (int field = 1; field <= 5; ++field)
                f << quoted(doc_.trunk_plan.at(i, k, field));
            line(rsf::T_PLAN, f);
        }
        for (int k = 0; k < kRsfPlanSegments; ++k) {
            if (doc_.bandplan.at(i, k, 4).isEmpty()) continue;
            QStringList f{rsf_quoted(QString::number(k))};
            for (int field = 1; field <= 5; ++field)
                f << quoted(doc_.bandplan.at(i, k, field));
            line(rsf::P25_PLAN, f);
        }
        record_rows(rsf::T_CHAN, doc_.trunkgrid(i), doc_.tsavegrid, g_save_trunkgrid);
    }

    void settings() {
        const SearchSettings& ss = doc_.search_settings;
        line(rsf::SETTINGS, {QStringLiteral("0")});
        line(rsf::SR_MAR, {text(ss.marine_flags)});
        line(rsf::SR_CB, {text(ss.cb_flags)});
        line(rsf::SR_FRS, {text(ss.frs_flags)});
        const char* three[] = {rsf::SR_3, rsf::SR_4, rsf::SR_5};
        for (int k = 0; k < 3; ++k)
            line(three[k],
                 {QString::number(ss.sr_flags[size_t(k)]), QString::number(ss.sr_masks[size_t(k)]),
                  QString::number(ss.sr_extra[size_t(k)])});
        // Searches 3 and 4 are split over two lines each: the option word here, the group word in
        // field 2 of the STALK lines.
        line(rsf::SR_6, {QString::number(ss.sr_flags[3]), QString(), QString()});
        line(rsf::SR_7, {QString::number(ss.sr_flags[4]), QString(), QString()});
        line(rsf::STALK_1,
             {QStringLiteral("0"), QString::number(ss.sr_masks[3]), QStringLiteral("0")});
        line(rsf::STALK_2,
             {QStringLiteral("0"), QString::number(ss.sr_masks[4]), QStringLiteral("0")});
        // A limit is written only when both ends are set; a name alone is not saved.
        if (!ss.limit_low.isEmpty() && !ss.limit_high.isEmpty())
            line(rsf::LIMIT, {QStringLiteral("0"), text(ss.limit_low), text(ss.limit_high),
                              quoted(ss.limit_name)});
        for (int k = 0; k < kRsfSearchLimitLines; ++k) {
            const QString low = doc_.search_limits.at(k, 0), high = doc_.search_limits.at(k, 1);
            if (!low.isEmpty() && !high.isEmpty())
                line(rsf::SLIMIT, {QString::number(k), text(low), text(high),
                                   quoted(doc_.search_limits.at(k, 2))});
        }
        lockouts();
        QStringList oms{QStringLiteral("0")};
        for (const QString& o : doc_.oms)
            oms << quoted(o);
        // The reader takes only the opening texts from field 2 on, so this last field is not read
        // back.
        oms << QStringLiteral("\"");
        line(rsf::OMS, oms);
        for (int k = 0; k < kFipsEntries; ++k) {
            const QString code = doc_.fips_list.at(k, 1);
            if (code.isEmpty()) continue;
            const QString lockout = doc_.fips_list.at(k, 3);
            // The number is what other readers expect; the lock-out text follows it.
            line(rsf::FIPS, {QString::number(k), quoted(code), quoted(doc_.fips_list.at(k, 2)),
                             written_as_text(leading_number(lockout)), quoted(lockout)});
        }
        for (int k = 0; k < kRsfWebsiteLines; ++k)
            line(rsf::WEBSITE, {QString::number(k), text(doc_.website_list[size_t(k)]),
                                text(doc_.website_list[size_t(k)])});
    }

    void lockouts() {
        // Without a positive count neither the counts nor the entries are written.
        bool any = false;
        QStringList counts;
        for (qint16 n : doc_.lockout_counts) {
            counts << QString::number(n);
            any = any || n > 0;
        }
        if (!any) return;
        line(rsf::LO_FREQS, counts);
        for (int a = 0; a < kLockoutLists; ++a)
            for (int e = 0; e < kLockoutEntries; ++e) {
                // Entries are chosen by their text, not by the list's count, and keep their own
                // index, so empty places between them stay empty.
                const QString entry = doc_.lockout_lists.at(a, e);
                if (!entry.isEmpty())
                    line(rsf::LO_FREQ,
                         {QString::number(a), u' ' + QString::number(e), quoted(entry)});
            }
    }

    void search_limit_grid() {
        const Grid& g = doc_.limgrid;
        // These lines follow those of settings() with the same tag, so on reading they replace the
        // entries of the same index. Unlike there, blank limits are written too.
        for (int k = 0; k < kRsfSearchLimitLines; ++k)
            line(rsf::SLIMIT, {QString::number(k), text(g.text(k, 1)), text(g.text(k, 2)),
                               quoted(g.text(k, 3))});
        for (int r = 1; r < g.rows(); ++r)
            row_line(rsf::SRLIMIT, g, r);
    }

    void panel() {
        // The values are taken from one snapshot. The same panel_lines() table drives the reader,
        // so a change to its order changes both sides and shifts the fields of existing files.
        const PanelState p = panel_state(doc_);
        for (const PanelLine& pl : panel_lines()) {
            QStringList fields;
            for (const PanelValue& v : pl.values)
                fields << panel_field(p, v);
            line(pl.tag, fields);
        }
    }

    Document& doc_;
    const ProgramState& s_;
    QString out_;
};

} // namespace

QString rsf_text(Document& doc, const StatusFn& status) { return Writer(doc).run(status); }

// Returns true once the file is on disk, even if some characters were replaced. file_name is the
// caller's own string and may be changed here.
bool save_file(Document& doc, QString& file_name, const StatusFn& status) {
    const bool trunk = state().trunk_capable != 0;
    for (int i = 0; i < state().num_banks; ++i) {
        g_remove_hidd(doc.convgrid(i));
        if (trunk) g_remove_hidd(doc.trunkgrid(i));
    }
    // A name of just four characters starting with a dot, such as ".rsf", is only an extension and
    // gets a default stem in front.
    if (file_name.size() == kRadioshackNameLength && file_name.startsWith(u'.'))
        file_name = QStringLiteral("radioshack") + file_name;
    if (file_name.isEmpty()) return false;

    // Redrawing is off while the text is built and on again before any message can appear. It is
    // set to kTrue, not to its earlier value.
    engine_state().auto_redraw = 0;
    const QString text = rsf_text(doc, status);
    engine_state().auto_redraw = kTrue;
    const FileWrite written = write_text_file(file_name, text);
    if (!written.ok) {
        if (status) status(QStringLiteral("Not saved."));
        prompter().ask(QStringLiteral("The file could not be saved:\r\n") + file_name +
                           QStringLiteral("\r\n") + written.error,
                       state().edition_name, Prompter::Buttons::Ok, Prompter::Icon::Critical);
        return false;
    }
    if (status) status(QStringLiteral("Finished saving."));
    // Cleared only after a successful write, so a failed save leaves the document marked as
    // modified.
    set_data_modified(0);
    if (written.lossy)
        prompter().ask(QStringLiteral("Some characters cannot be stored in the data file and "
                                      "were saved as \"?\"."),
                       state().edition_name, Prompter::Buttons::Ok, Prompter::Icon::Warning);
    return true;
}

} // namespace qurel::document
