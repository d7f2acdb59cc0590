// The two result lists: their columns, and the listing of one state search's hits with the
// county names reused by county id.
#pragma once

#include "core/namespaces.h"
#include "webservice/rr_search.h"

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <optional>

class QStandardItemModel;

namespace qurel::rrsearch {

// The columns of the frequency result list, 0-based.
enum class ResultColumn {
    Freq,
    Descr,
    Display,
    CallSign,
    Subtone,
    Mode,
    Type,
    ServiceTag,
    County,
    State,
    Scid,
    Sid,
    Aid,
    Ctid,
};
inline constexpr int kResultColumns = 14;
// The visible columns, whose widths are stored; the id columns follow them.
inline constexpr int kVisibleResultColumns = 10;
// The columns "Copy  to Clipboard" leaves out at the end: the four ids and one more.
inline constexpr int kCopySkippedColumns = 5;
inline constexpr int kTagColumns = 9;

struct ListColumn {
    const char* caption;
    double factor; // of the list's width
};
const QList<ListColumn>& result_columns();
const QList<ListColumn>& tag_columns();

// Empties the list and gives it its captions.
void set_result_columns(QStandardItemModel& list);
void set_tag_columns(QStandardItemModel& list);

// The text of a cell; "" outside the list.
QString result_cell(const QStandardItemModel& list, int row, ResultColumn column);
// An id cell as a positive whole number, or 0.
qint32 result_id(const QStandardItemModel& list, int row, ResultColumn column);

// County names of one search run: each county id is looked up at most once, a failed
// look-up giving an empty name.
class CountyNames {
public:
    using LookUp = std::function<std::optional<QString>(qint32 ctid)>;
    explicit CountyNames(LookUp look_up) : look_up_(std::move(look_up)) {}
    // "" for an id of 0 or less, without a look-up.
    QString name(qint32 ctid);
    void remember(qint32 ctid, const QString& name) { names_[ctid] = name; }
    int look_ups() const { return look_ups_; }

private:
    LookUp look_up_;
    std::map<qint32, QString> names_;
    int look_ups_ = 0;
};

// The county record's name through the web service; no value when the call failed.
std::optional<QString> look_up_county(qint32 ctid);

// What one listing needs besides the hits.
struct HitListing {
    QString prefix;     // of the row keys
    QString state_text; // the "State:" cell
    int tone_index = 0; // the subtone list's choice
    QString tone_text;
    std::function<void()> row_added; // after each row (the window redraws)
};

// Appends one row per hit that passes the subtone filter, in answer order.
void list_hits(QStandardItemModel& list, const QList<RrSearchHit>& hits, int count,
               const HitListing& how, CountyNames& counties);

} // namespace qurel::rrsearch
