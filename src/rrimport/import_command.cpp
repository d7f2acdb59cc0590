/*
 * Runs an import of the ticked rows, choosing the builders by scanner model and view. run_import
 * first prepares the input and refuses selections that cannot be imported; dispatch then finds the
 * model's row in a fixed table, applies its guard and follows the row's trunked or conventional
 * road. The road's builders do the writing, and their results are condensed into an ImportOutcome.
 * Its wrote flag decides whether the data is marked modified, and its status text goes to the
 * session through run_import_for. A refusal shows its message and ends the import before any
 * builder has run.
 */
#include "rrimport/import_command.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/services.h"
#include "rrimport/conv250_builders.h"
#include "rrimport/conv_builder.h"
#include "rrimport/import_text.h"
#include "rrimport/selection_sync.h"
#include "rrimport/site250_builder.h"
#include "rrimport/site96_builder.h"
#include "rrimport/trunk250_builder.h"
#include "rrimport/trunk96_builder.h"
#include "rrimport/trunk_tree_builders.h"

#include <vector>

namespace qurel::rrimport {

namespace {

constexpr int kStorageLimit = 30000;
constexpr int kControlChannelsPerCopy = 32;

constexpr char kSelectBank[] = "Please select a bank for import";

// What a row of the table does before the view's road.
enum class Guard {
    None,
    LtrRefused,  // "trunk system type not supported by this scanner model"
    StorageLimit // the tree-object store is full
};
// The road of a frequency view.
enum class ConvRoad {
    BankBuilder, // needs a bank, then maak_detemp
    Table250,    // needs a bank, then maak_detemp250 (channel memory)
    Table83,     // needs a bank, then maak_detemp83
    Table433,    // needs a bank, then maak_detemp433
    TreeBuilder  // the tree-based families' conventional builders
};
// The road of the trunked-system view.
enum class TrunkRoad {
    NotSupported,
    Pro96,     // create_site96, then create_data96
    Family250, // create_site250, then create_data250
    Tree330,
    Tree996,
    Tree245,
    Tree500
};

// One line of the dispatch: the view decides whether conv or trunk is used, after the guard. The
// road names are no guide to the model codes: 433 takes Table250, while Table433 serves model 95.
struct DispatchRow {
    std::vector<qint16> models;
    Guard guard;
    ConvRoad conv;
    TrunkRoad trunk;
};

// The table is built at the first call and lives until the program ends, so the row pointers that
// dispatch_row returns stay valid.
const std::vector<DispatchRow>& dispatch_table() {
    static const std::vector<DispatchRow> table{
        {{75, 100, 101, 125, 135, 137, 200, 370, 1005, 1006, 1020, 1030, 1500, 2300, 5001, 8200},
         Guard::None,
         ConvRoad::BankBuilder,
         TrunkRoad::NotSupported},
        {{83}, Guard::None, ConvRoad::Table83, TrunkRoad::NotSupported},
        {{95}, Guard::None, ConvRoad::Table433, TrunkRoad::NotSupported},
        {{96, 160, 300}, Guard::LtrRefused, ConvRoad::BankBuilder, TrunkRoad::Pro96},
        {{250, 433}, Guard::None, ConvRoad::Table250, TrunkRoad::Family250},
        {{230, 330}, Guard::None, ConvRoad::TreeBuilder, TrunkRoad::Tree330},
        {{996}, Guard::None, ConvRoad::TreeBuilder, TrunkRoad::Tree996},
        {{245, 396}, Guard::StorageLimit, ConvRoad::TreeBuilder, TrunkRoad::Tree245},
        {{0}, Guard::None, ConvRoad::TreeBuilder, TrunkRoad::Tree500},
    };
    return table;
}

// The first row that lists the model wins, so a code entered in two rows would use the upper one.
// A code in no row gives null, which dispatch turns into the "not defined" refusal.
const DispatchRow* dispatch_row(qint16 model) {
    for (const DispatchRow& row : dispatch_table())
        if (std::find(row.models.begin(), row.models.end(), model) != row.models.end()) return &row;
    return nullptr;
}

// System types are compared in capitals, so "Motorola" and "MOTOROLA" take the same branch.
QString upper_type(const ImportInput& in) { return in.system_type.toUpper(); }

// A refusal: the message, nothing written.
ImportOutcome refuse(const QString& text) {
    prompter().message(text);
    return {};
}

// Steps before the dispatch; a refusal text, or empty to go on.
QString check_selection(ImportInput& in) {
    const auto& sites = in.list(ImportListId::Sites);
    // A sole site leaves nothing to choose, so it is ticked together with all the site
    // frequencies, including those the user had cleared. This has to come before the test below,
    // which then finds the site ticked. An empty site list is still refused there.
    if (in.view_type == 0 && sites.size() == 1) {
        in.list(ImportListId::Sites)[0].checked = true;
        for (ImportListRow& r : in.list(ImportListId::SiteFreqs))
            r.checked = true;
    }
    if (in.view_type == 0 && lv_any_checked(sites) == 0)
        return QStringLiteral("Please select at least one site.");
    // Views other than 0 import conventional frequencies, so sites and talkgroup filters are not
    // asked for.
    if (in.view_type != 0 && lv_any_checked(in.list(ImportListId::ConvFreqs)) == 0)
        return QStringLiteral("Please select at least one frequency for import.");
    if (in.view_type == 0 &&
        std::none_of(in.tg_filters.begin(), in.tg_filters.end(), [](bool on) { return on; }))
        return QStringLiteral("Error: all tg filters are disabled");
    return QString();
}

// The first twenty ticked talkgroup categories into slots 1 to 20.
void record_group_filter(ImportInput& in) {
    // Wiping the slots first drops the choice of an earlier import: with two categories ticked
    // now, slots 3 to 20 are empty. Slot 0 stays empty as well, because n is raised before it is
    // used.
    in.tg_group_filter.fill(QString());
    int n = 0;
    for (const ImportListRow& r : in.list(ImportListId::TalkgroupCats))
        if (r.checked && ++n <= kGroupFilterSlots) in.tg_group_filter[std::size_t(n)] = r.cell(0);
}

void warn_lcn_sites(const ImportInput& in) {
    // A warning and not a refusal: the import goes on once the message has been shown.
    const QString type = upper_type(in);
    if ((type == u"LTR" || type == u"EDACS") && lv_any_checked(in.list(ImportListId::Sites)) >= 2)
        prompter().message(QStringLiteral("Warning: You selected more than one site, your scanner "
                                          "may not trunk this system properly.\rPlease select "
                                          "only one site."),
                           QStringLiteral("Edacs/LTR LCN warning"));
}

QString frequencies_status(int written, int ticked, const ImportInput& in) {
    return QStringLiteral("%1 of %2 frequencies imported into bank %3")
        .arg(written)
        .arg(ticked)
        .arg(in.bank + in.bank_base);
}

QString trunk_status(int site_freqs, int talkgroups, const ImportInput& in) {
    return QStringLiteral("%1 site frequencies and %2 talkgroups imported into bank %3")
        .arg(site_freqs)
        .arg(talkgroups)
        .arg(in.bank + in.bank_base);
}

ImportOutcome import_into_bank(Document& doc, ImportInput& in) {
    const ConvImportResult r = maak_detemp(doc, in);
    ImportOutcome out;
    // A renamed bank is a change too, so wrote is set even when no frequency was written.
    out.wrote = r.written > 0 || r.renamed;
    out.status = frequencies_status(r.written, r.ticked, in);
    if (r.not_held > 0)
        out.status += QStringLiteral("; %1 outside the scanner's range (marked)").arg(r.not_held);
    if (r.bank_full) out.status += QStringLiteral("; the bank is full");
    return out;
}

QString groups_status(const GroupTable& groups) {
    if (groups.left_out.isEmpty()) return QStringLiteral("Import done");
    return QStringLiteral("Import done; groups beyond 20 not numbered: ") +
           groups.left_out.join(QStringLiteral("; "));
}

// The tree-based families' sequences (model codes 0, 230, 245, 330, 396, 996).
ImportOutcome tree_trunk_import(TrunkTreeBuilders& b, TrunkRoad road, ImportInput& in) {
    const qint16 model = state().modelnumber;
    const auto& sites = in.list(ImportListId::Sites);
    const bool motorola = upper_type(in) == u"MOTOROLA";
    switch (road) {
    case TrunkRoad::Tree330:
        b.create_data330(in, 0);
        b.create_site330s(in, 0);
        break;
    case TrunkRoad::Tree996:
        b.create_data330(in, 0);
        // This family gets one call for each ticked site, named by its cell, where Tree330 hands
        // over the whole input once.
        for (const ImportListRow& r : sites)
            if (r.checked) b.create_site330(in, 0, r.cell(site_name));
        break;
    case TrunkRoad::Tree245:
        b.create_data_tree(model, in);
        for (int i = 0; i < sites.size(); ++i)
            if (sites[i].checked)
                b.create_site_tree(model, in, i + 1, sites[i].cell(site_name),
                                   motorola && sites[i].cell(site_reband) == u"1",
                                   motorola && sites[i].cell(site_splinter) == u"1");
        b.create_browser_tree();
        break;
    case TrunkRoad::Tree500: {
        // Control channels are counted for Motorola and Project 25 systems; other types keep a
        // count of 0 and so get a single copy.
        const bool counts = motorola || upper_type(in) == u"PROJECT 25";
        const int cc = counts ? b.count_cc_500(in) : 0;
        // Rounds up to whole groups of 32: 32 channels give 31 / 32 + 1 = 1 copy, 33 give 32 / 32
        // + 1 = 2, and 65 give 3.
        const int copies =
            cc >= kControlChannelsPerCopy ? (cc - 1) / kControlChannelsPerCopy + 1 : 1;
        // The question comes before the first create call, so any answer but Yes leaves nothing
        // half built.
        if (copies > 1 &&
            prompter().ask(QStringLiteral("Warning: You selected more then 32 trunk frequencies.\r"
                                          "Do you want to create multiple copies of this trunk "
                                          "system with duplicate talkgroups?"),
                           QString(), Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
            return refuse(QStringLiteral("Please decrease the number of sites and try again."));
        // The first ticked site supplies the site number and the reband flag for all copies. The
        // tests against end() cover a list without ticks, where dereferencing first would be
        // invalid.
        const auto first = std::find_if(sites.begin(), sites.end(),
                                        [](const ImportListRow& r) { return r.checked; });
        const QString site = first == sites.end() ? QString() : first->cell(site_number);
        const bool reband = first != sites.end() && motorola && first->cell(site_reband) == u"1";
        for (int i = 0; i < copies; ++i) {
            b.create_data500(in, reband);
            b.create_site500(in, site);
        }
        b.count_objects();
        break;
    }
    case TrunkRoad::NotSupported:
    case TrunkRoad::Pro96:
    case TrunkRoad::Family250:
        return {};
    }
    return {true, QStringLiteral("Import done")};
}

// Problems of an import the user is told about in one message.
void tell_problems(const QStringList& problems) {
    // An empty list shows nothing, so callers can pass their collected problems without testing
    // them first.
    if (!problems.isEmpty()) prompter().message(problems.join(u'\n'));
}

// The site frequencies whose channel number's row or slot was taken by another frequency or
// lay beyond the bank.
QString lcns_not_placed_text(const QString& place, const QStringList& lcns) {
    return QStringLiteral("Channels not placed (%1 taken or beyond the bank), LCN: ").arg(place) +
           lcns.join(QStringLiteral(", "));
}

QString no_memory_text(const ImportInput& in) {
    return QStringLiteral("; bank %1 has no channel memory on this scanner model")
        .arg(in.bank + in.bank_base);
}

// The conventional builders of the families with channel memory tables.
ImportOutcome import_into_memory(Document& doc, ConvRoad road, ImportInput& in) {
    // Whatever is neither Table250 nor Table83 goes to maak_detemp433, so this must be called with
    // one of the three table roads, as conv_import does.
    const TableImportResult r = road == ConvRoad::Table250  ? maak_detemp250(doc, in)
                                : road == ConvRoad::Table83 ? maak_detemp83(doc, in)
                                                            : maak_detemp433(doc, in);
    ImportOutcome out;
    out.wrote = r.written > 0 || r.renamed;
    out.status = frequencies_status(r.written, r.ticked, in);
    if (r.no_memory) out.status += no_memory_text(in);
    // A full bank is told twice, briefly in the status and with both counts in a message, since
    // ticked frequencies may have been left out.
    if (r.bank_full) {
        out.status += QStringLiteral("; the bank is full");
        tell_problems({QStringLiteral("%1 of the %2 ticked frequencies were imported: the bank "
                                      "has no free channel left.")
                           .arg(r.written)
                           .arg(r.ticked)});
    }
    return out;
}

// The 250 family: the site frequencies into the channel memory, then the system and its
// talkgroups.
ImportOutcome family250_import(Document& doc, ImportInput& in) {
    // A negative bank means none is chosen. The test stands before the builders so that a refusal
    // leaves the document as it was.
    if (in.bank < 0) return refuse(QString::fromLatin1(kSelectBank));
    int site_freq_index = 0;
    const Site250Result sites = create_site250(doc, in, site_freq_index);
    // Talkgroups are written even if some site frequencies found no place. The losses of both
    // steps are collected and shown in one message after the work is done.
    const Trunk250Result tgs = create_data250(doc, in);
    QStringList problems;
    if (sites.no_lcn > 0)
        problems << QStringLiteral("%1 site frequencies have no channel number (LCN) and were "
                                   "not imported.")
                        .arg(sites.no_lcn);
    if (!sites.lcns_repeated.isEmpty())
        problems << QStringLiteral("Channel numbers ticked twice, the first kept, LCN: ") +
                        sites.lcns_repeated.join(QStringLiteral(", "));
    if (!sites.lcns_not_placed.isEmpty())
        problems << lcns_not_placed_text(QStringLiteral("slot"), sites.lcns_not_placed);
    if (sites.dropped > 0)
        problems
            << QStringLiteral("%1 site frequencies did not fit into the bank.").arg(sites.dropped);
    if (tgs.dropped > 0)
        problems << QStringLiteral("%1 talkgroups did not fit into the system.").arg(tgs.dropped);
    tell_problems(problems);
    ImportOutcome out;
    // Either half is enough: talkgroup data may have been written although no site frequency was.
    out.wrote = sites.written > 0 || tgs.wrote;
    out.status = trunk_status(sites.written, tgs.talkgroups, in);
    if (sites.no_memory) out.status += no_memory_text(in);
    return out;
}

ImportOutcome conv_import(Document& doc, const DispatchRow& row, ImportInput& in) {
    switch (row.conv) {
    case ConvRoad::BankBuilder:
        if (in.bank < 0) return refuse(QString::fromLatin1(kSelectBank));
        return import_into_bank(doc, in);
    case ConvRoad::Table250:
    case ConvRoad::Table83:
    case ConvRoad::Table433:
        if (in.bank < 0) return refuse(QString::fromLatin1(kSelectBank));
        return import_into_memory(doc, row.conv, in);
    case ConvRoad::TreeBuilder: {
        TrunkTreeBuilders* b = trunk_tree_builders();
        if (!b) return refuse(QString::fromLatin1(kNotAvailableYet));
        // The group numbers are needed by the builder, and the same table afterwards tells the
        // status which groups got no number.
        const GroupTable groups = build_groupienumbers250(in);
        b->maak_detemp_tree(state().modelnumber, in, groups);
        return {true, groups_status(groups)};
    }
    }
    return {};
}

// The PRO-96 family: the site frequencies, then the system and its talkgroups.
ImportOutcome pro96_import(Document& doc, ImportInput& in) {
    if (in.bank < 0) return refuse(QString::fromLatin1(kSelectBank));
    const Site96Result sites = create_site96(doc, in);
    const Trunk96Result tgs = create_data96(doc, in);
    QStringList problems;
    // Frequencies that could not be placed do not undo the import; the talkgroups are already
    // written when this message appears.
    if (!sites.lcns_not_placed.isEmpty())
        problems << lcns_not_placed_text(QStringLiteral("row"), sites.lcns_not_placed);
    if (sites.no_room > 0)
        problems << QStringLiteral("%1 site frequencies did not fit: the bank is full.")
                        .arg(sites.no_room);
    tell_problems(problems);
    ImportOutcome out;
    out.wrote = true; // the panel values at least
    out.status = trunk_status(sites.written, tgs.talkgroups, in);
    if (sites.not_held > 0)
        out.status +=
            QStringLiteral("; %1 outside the scanner's range (marked)").arg(sites.not_held);
    return out;
}

ImportOutcome trunk_import(Document& doc, const DispatchRow& row, ImportInput& in) {
    // Pro96 and Family250 write straight to the document and are taken before the tree builders
    // are fetched, so those two work even when trunk_tree_builders() returns null.
    if (row.trunk == TrunkRoad::NotSupported)
        return refuse(QStringLiteral("Not supported by this scanner model"));
    if (row.trunk == TrunkRoad::Pro96) return pro96_import(doc, in);
    if (row.trunk == TrunkRoad::Family250) return family250_import(doc, in);
    TrunkTreeBuilders* b = trunk_tree_builders();
    if (!b) return refuse(QString::fromLatin1(kNotAvailableYet));
    return tree_trunk_import(*b, row.trunk, in);
}

ImportOutcome dispatch(Document& doc, ImportInput& in) {
    const qint16 model = state().modelnumber;
    const DispatchRow* row = dispatch_row(model);
    if (!row) return refuse(QStringLiteral("not defined ") + QString::number(model));
    // The row is shared by models 96, 160 and 300, but the refusal applies to 96 alone; the other
    // two go on with an LTR system.
    if (row->guard == Guard::LtrRefused && model == 96 && upper_type(in) == u"LTR")
        return refuse(QStringLiteral("trunk system type not supported by this scanner model"));
    if (row->guard == Guard::StorageLimit) {
        TrunkTreeBuilders* b = trunk_tree_builders();
        // The limit itself still passes: 30000 objects are accepted and 30001 refused. Without
        // tree builders there is nothing to count, and the road's own null test gives the refusal.
        if (b && b->object_count() > kStorageLimit)
            return refuse(
                QStringLiteral("Out of storage space, reached storage limit (30000 objects)."));
    }
    return in.view_type == 0 ? trunk_import(doc, *row, in) : conv_import(doc, *row, in);
}

} // namespace

ImportOutcome run_import(Document& doc, ImportInput& in) {
    // Comes first because the group filter, the selection test and the builders all read the ticks
    // in these lists.
    sync_listviews(in);
    // Both lists must still show their prompts. The number of blanks tells them apart: "> Select"
    // is found in the system prompt, and ">  Select", with two blanks, in the county prompt. The
    // import then ends with two beeps and no message.
    if (in.system_text.contains(QStringLiteral("> Select")) &&
        in.county_text.contains(QStringLiteral(">  Select"))) {
        beep();
        beep();
        return {};
    }
    // View 1 names the import after the county, the other views after the system.
    in.name_text = filter_sp(in.view_type == 1 ? in.county_text : in.system_text);
    in.systekst = create_systekst(in);
    record_group_filter(in);
    const QString refusal = check_selection(in);
    if (!refusal.isEmpty()) return refuse(refusal);
    // Placed after the refusals, so an import that is turned down does not also bring up this
    // warning, and after check_selection has set its own ticks.
    warn_lcn_sites(in);
    ImportOutcome out = dispatch(doc, in);
    // An import that changed nothing leaves the modified mark as it was.
    if (out.wrote) set_data_modified(1);
    return out;
}

ImportOutcome run_import_for(ImportSession& session, Document& doc, ImportInput& in) {
    const BusyScope busy(session);
    ImportOutcome out = run_import(doc, in);
    // The status is handed over while busy is still alive, as its destructor runs on return. An
    // empty status is skipped and leaves the session's own text in place.
    if (!out.status.isEmpty()) session.set_done_status(out.status);
    return out;
}

// Returns the lowest free key, where an empty entry and "0" both count as free: "3", "0", "" gives
// 1. The table has one entry more than there are keys, and that last one is not looked at. The
// result is -1 when all are taken.
int find_free_qkey(const std::array<QString, kQuickKeys + 1>& qkey_table) {
    for (int i = 0; i < kQuickKeys; ++i)
        if (qkey_table[std::size_t(i)].isEmpty() || qkey_table[std::size_t(i)] == u"0") return i;
    return -1;
}

} // namespace qurel::rrimport
