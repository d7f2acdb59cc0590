// The import window's browser: the location chain (state, county, system, ZIP code), the view
// switch, the frequency and trunked-system listings into the two trees and five lists, the
// service-tag and talkgroup counters, the trunk information panel, the node checks and the
// recount. Headless: the window shows the trees and lists as item models and the rest from
// its fields.
#pragma once

#include "core/namespaces.h"
#include "core/tree_model.h"
#include "rrimport/import_handlers.h"
#include "rrimport/import_layout.h"
#include "rrimport/import_session.h"
#include "rrimport/list_model.h"
#include "rrimport/trunk_info.h"

#include <QObject>
#include <QSet>
#include <QStandardItemModel>
#include <QTimer>
#include <array>

namespace qurel::webservice {
struct RrCategory;
struct RrFreq;
struct RrSubcategory;
struct RrTalkgroup;
} // namespace qurel::webservice

namespace qurel::rrimport {

struct ImportSettings;

// The five lists, in the order of list_headers.
enum class ImportList {
    Talkgroups = 0,   // ListView1
    SiteFreqs = 1,    // ListView2
    Sites = 2,        // ListView4
    ConvFreqs = 3,    // ListView3
    TalkgroupCats = 4 // ListView5
};

inline constexpr int kRecountMs = 1000;
inline constexpr int kCounterCap = 999;
inline constexpr int kViewOptionCount = 4;
inline constexpr char kSystemListPrompt[] = "   >>> Select <<<";
inline constexpr char kCountyListPrompt[] = ">>>  Select  <<<";
inline constexpr char kStatewide[] = "Statewide";
inline constexpr char kFrequencyKeyPrefix[] = "cvfr-";
inline constexpr char kTalkgroupKeyPrefix[] = "tgr-";
inline constexpr char kZipDigitsMessage[] = "Please enter a ZIP code of one to five digits.";

// Whether the ZIP box holds one to five digits and nothing else.
bool zip_text_valid(const QString& text);

// A counter label: its count (shown, never above 999) and whether it turned cyan.
struct TagCounter {
    int count = 0;
    bool cyan = false;
    QString caption() const { return QString::number(count); }
};

// The right- and left-aligned forms of the frequency lines: blanks before (after) a shorter
// text up to width; a longer text stays whole.
QString PadStart(const QString& text, int width);
QString PadEnd(const QString& text, int width);
// The text trimmed, a single blank when empty, left-aligned in 10.
QString SpcCT(QString& text);

class ImportBrowser : public QObject {
    Q_OBJECT
public:
    ImportBrowser(ImportSession& session, ImportSettings& settings, QObject* parent = nullptr);
    ~ImportBrowser() override;

    // Trees and lists.
    TreeModel tv1, tv2;
    std::array<ImportListModel, kListCount> lists;
    ImportListModel& list(ImportList l) { return lists[std::size_t(l)]; }

    // Location chain.
    QList<ChoiceEntry> counties, systems;
    int state_index = -1, county_index = -1, system_index = -1; // chosen entries, -1 none
    bool county_enabled = false, system_enabled = false, system_white = false;
    std::array<bool, kViewOptionCount> view_enabled{};
    int selected_view = -1;                 // the view option shown selected; -1 none
    QString system_caption;                 // the label beside the system list
    std::array<QString, 3> county_position; // latitude, longitude, range
    QString county_updated;
    std::array<QString, 3> zip_labels; // the place's latitude, longitude, city
    bool import_enabled = false, county_page_enabled = false, system_page_enabled = false;

    // Window variables.
    qint32 state_pos = 0, county_pos = -1;
    qint16 system_pos = 0;
    qint16 view_type = 0;
    qint32 list_source = 0;
    bool zip_found = false;
    bool county_freqs_cached = false;
    bool system_rebanded = false;
    qint16 site_selected_count = 0, group_selected_count = 0;
    qint16 conv_selected_count = 0; // the frequencies ticked in a frequency view (the recount)
    int progress = 0;
    QString tick_count_text = QStringLiteral("0 / 0"); // ticked / total
    QString name_text;                                 // the import's system-name box
    std::array<int, 100> tag_button_states{};

    // Counters.
    std::array<TagCounter, 40> svc_count{};
    std::array<int, 6> type_count{};
    // All service tags counted: the sum of svc_count, after any listing.
    int svc_total() const;

    TrunkInfoPanel panel;
    QTimer recount_timer;

    bool listing() const { return listing_; }

    // The location chain's clicks (index: the chosen entry; -1 none).
    void choose_state(int index);
    void choose_county(int index);
    void choose_system(int index);
    // Enter in the ZIP box with its text.
    void zip_entered(const QString& text);
    // The city label: selects the last ZIP answer's county.
    void city_clicked();
    // A view option clicked (selected: the option is now selected).
    void choose_view(int index, bool selected = true);

    // The listings.
    void ShowConv();
    void ShowAgency();
    void ShowCountyTrs();
    void ShowTrsInfo();
    // "Apply" of the service-tag panel: lists the current view again.
    void apply_service_filter();

    // The check state of node of a tree changed (the user ticked or unticked it).
    void node_checked(TreeModel& tree, QStandardItem* node);
    // Gives node (and with first unset, its following siblings) and everything below the
    // state; a single node called with first keeps the state it has.
    void CheckChildNodes(QStandardItem* node, bool state, bool first);
    // Ticks (clears) every node of the tree, as the buttons under the trees do.
    void check_all(TreeModel& tree, bool ticked);
    // Restarts the recount one full interval from now.
    void restart_recount();
    // The recount's tick.
    void recount();

    // Empties the trees, the lists and the counters' source rows.
    void clear_lists();
    // All waits (the recount) are multiplied by this.
    void set_time_scale(double scale);

signals:
    void changed();

private:
    struct Listing;
    struct SubcategoryTexts;
    // A listing runs: the busy state, the pane and the counters emptied at its start, and no
    // other listing until it ends.
    class ListingScope {
    public:
        explicit ListingScope(ImportBrowser& b);
        ~ListingScope();
        ListingScope(const ListingScope&) = delete;
        ListingScope& operator=(const ListingScope&) = delete;

    private:
        ImportBrowser& b_;
        BusyScope busy_;
    };
    void reset_pane(bool tag_buttons = true);
    void reset_counters();
    void list_frequencies(bool agency);
    void list_subcategory(Listing& l, RrCategory& cat, RrSubcategory& sub, int i, int j,
                          bool agency, QStandardItem* sub_node);
    void add_frequency(Listing& l, const SubcategoryTexts& texts, RrFreq& f, int k, bool agency,
                       QStandardItem*& node);
    void list_sites();
    int list_talkgroups();
    bool talkgroup_passes(const RrTalkgroup& tg) const;
    bool tag_passes(bool tagged, qint32 tag) const;
    void count_tag(qint32 tag);
    bool check(const QString& name) const;
    void fill_system_list();
    // The listing's done status (BusyScope), unless empty: its own final word is set already.
    void end_listing(const QString& done_status);
    bool select_county_by_id(qint32 ctid);

    ImportSession& session_;
    ImportSettings& settings_;
    bool listing_ = false;
    bool checking_ = false;
    bool details_read_ = true; // the last system's details were read
    double scale_ = 1.0;
};

// Keys of the conventional listings.
QString category_key(int i);
QString subcategory_key(int i, int j);
QString frequency_key(int i, int j, int k);
// What the keys of sub-category j of category i start with: frequency k's is this and k.
QString frequency_key_prefix(int i, int j);

// Copies columns first..last (1-based; last -1: the last column, written back) of the list's
// rows (all, or those in selected_rows) as tab-separated text to the clipboard, with the
// column captions first when header is set. 0 when copied, -1 when the columns are outside
// the list (the clipboard is left as it was).
int list_CopyToClip(const QStandardItemModel& list, bool header, int first, int& last,
                    bool all_rows, const QSet<int>& selected_rows = {});

} // namespace qurel::rrimport
