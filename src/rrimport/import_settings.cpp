/*
 * Moves the import window's choices between the stored settings and an ImportSettings value.
 * Loading reads each setting as text, checks it and replaces what is unusable, so the result can
 * be applied as it is. Saving writes the same names back as text. Tick boxes share one map keyed
 * by setting name, and the option boxes come from one table that both directions walk. The
 * password takes its own way: it is recalled for the stored user on loading and is not written on
 * saving.
 */
#include "rrimport/import_settings.h"

#include "core/settings/store.h"
#include "webservice/credentials.h"
#include "webservice/rr_settings.h"

#include <optional>

namespace qurel::rrimport {

namespace {

QString read(const QString& name, const QString& def = QString()) {
    // A null default is passed on as an empty string; any other default is handed over with an x
    // behind it.
    return get_rr_setting(name, def.isNull() ? QString() : def + u'x');
}

// Ticked only when "1"; the talkgroup filters are cleared only by "0".
int flag(const QString& name, int def) { return read(name, QString::number(def)) == u"1" ? 1 : 0; }

// The stored number, where it is within the range (both ends excluded).
std::optional<int> stored_within(const QString& name, int low, int high) {
    // Empty or non-numeric text fails the conversion and counts as not stored, just like a number
    // outside the range.
    bool ok = false;
    const int v = read(name).trimmed().toInt(&ok);
    return ok && v > low && v < high ? std::optional<int>(v) : std::nullopt;
}

// Within the range, else the default.
int within(const QString& name, int def, int low, int high) {
    // The window sizes use their minimum both as default and as excluded lower end. A stored size
    // equal to the minimum is rejected, yet the result is the same number.
    return stored_within(name, low, high).value_or(def);
}

QString indexed(const char* name, int i) { return QLatin1String(name) + QString::number(i); }

} // namespace

int ImportSettings::check(const QString& name) const {
    // The lookup uses find so that asking for an unknown name adds no entry; such a name counts as
    // not ticked.
    const auto it = checks.find(name);
    return it == checks.end() ? 0 : it->second;
}

const QList<OptionBox>& option_boxes() {
    // Loading and saving both walk this list, so a new option box needs only a row here. The
    // number is the default state given to flag.
    static const QList<OptionBox> boxes{
        {"useroptc1", 0},     {"useroptc2", 1},    {"useroptc3", 1},    {"useroptc4", 1},
        {"useroptc5", 0},     {"useroptc6", 1},    {"ccpri", 1},        {"ccalt", 1},
        {"ccall", 0},         {"sppro96", 0},      {"renslc", 0},       {"imp_gps_site", 1},
        {"ignore_mode1", 1},  {"ignore_mode2", 1}, {"ignore_mode3", 1}, {"ignore_mode4", 1},
        {"servicefilter", 0},
    };
    return boxes;
}

ImportSettings load_import_settings(QSize screen, qint16 modelnumber) {
    ImportSettings s;
    // Boxes 35 and 36 start unticked whatever is stored, and their settings are not even read.
    for (int i = 0; i < kServiceTagBoxes; ++i)
        s.checks[indexed("service", i)] = i == 35 || i == 36 ? 0 : flag(indexed("service", i), 0);
    // The position stays optional until the rectangle is built, so that left_stored and top_stored
    // can tell a stored place from the default one. The margin keeps the corner away from the far
    // edge of the screen: a left of screen width minus margin is already refused.
    const std::optional<int> left =
        stored_within(QStringLiteral("window_left"), 0, screen.width() - kScreenEdgeMargin);
    const std::optional<int> top =
        stored_within(QStringLiteral("window_top"), 0, screen.height() - kScreenEdgeMargin);
    const int height = within(QStringLiteral("window_height"), kMinWindowHeight, kMinWindowHeight,
                              screen.height());
    const int width =
        within(QStringLiteral("window_width"), kMinWindowWidth, kMinWindowWidth, screen.width());
    s.geometry =
        QRect(left.value_or(kDefaultWindowPos), top.value_or(kDefaultWindowPos), width, height);
    s.left_stored = left.has_value();
    s.top_stored = top.has_value();
    // Scan lists are read for modelnumber 0 only. Their boxes are numbered from 1, the options
    // below from 0.
    if (modelnumber == 0) {
        for (int n = 1; n <= kUserScanLists; ++n)
            s.checks[indexed("userscanlist", n)] = flag(indexed("userscanlist", n), 0);
        for (int i = 0; i < kScanListOptions; ++i)
            s.scanlist_option[std::size_t(i)] = read(indexed("scanlist_option", i), "0") == u"True";
        s.default_scanlist = read(QStringLiteral("default_scanlist"));
    }
    // The test is the reverse of flag: only an exact "0" unticks a filter, so empty or odd text
    // leaves it ticked.
    for (int i = 0; i < kTalkgroupKinds; ++i)
        s.checks[indexed("tfilter", i)] = read(indexed("tfilter", i), "1") == u"0" ? 0 : 1;
    s.user = read(QStringLiteral("user"));
    // Needs s.user, so the user must be read first.
    s.password = recall_password_or_tell(s.user);
    for (int i = 0; i < kAlertRows; ++i) {
        s.checks[indexed("ledenabled", i)] = flag(indexed("ledenabled", i), 0);
        s.led_tag[std::size_t(i)] = read(indexed("ledtag", i));
        s.led_color[std::size_t(i)] = read(indexed("ledcolor", i));
        s.led_pattern[std::size_t(i)] = read(indexed("ledpattern", i));
    }
    for (const OptionBox& b : option_boxes())
        s.checks[QLatin1String(b.name)] = flag(QLatin1String(b.name), b.default_state);
    // Must come after the loop above, which would otherwise put the stored state back over the
    // forced tick.
    if (modelnumber == 1005 || modelnumber == 1006) s.checks[QStringLiteral("useroptc5")] = 1;
    s.debug = flag(QStringLiteral("debug"), 0) == 1;
    bool ok = false;
    s.country = read(QStringLiteral("country"), "1").trimmed().toInt(&ok);
    // Accepted ids run from 1 to 223. Text that is no number, 0 and 224 all end as 1.
    if (!ok || s.country <= 0 || s.country > 223) s.country = 1;
    s.untag_conv = read(QStringLiteral("untag_conv"), QLatin1String(kLeaveUntagged));
    s.untag_trunk = read(QStringLiteral("untag_trunk"), QLatin1String(kLeaveUntagged));
    return s;
}

void put_import_settings(const ImportSettings& s, qint16 modelnumber) {
    // Writes a box as its number. A name that is not in the map is written as "0", because check
    // gives 0 for it.
    auto state = [&](const QString& name) {
        save_rr_setting(name, QString::number(s.check(name)));
    };
    save_rr_setting(QStringLiteral("user"), s.user);
    save_rr_setting(QStringLiteral("country"), QString::number(s.country));
    for (int n = 1; n <= kUserScanLists; ++n)
        state(indexed("userscanlist", n));
    // servicefilter is held back here and written further down, just before the talkgroup filters.
    for (const OptionBox& b : option_boxes())
        if (QLatin1String(b.name) != u"servicefilter") state(QLatin1String(b.name));
    save_rr_setting(QStringLiteral("debug"), s.debug ? QStringLiteral("1") : QStringLiteral("0"));
    if (modelnumber == 0) {
        save_rr_setting(QStringLiteral("default_scanlist"), s.default_scanlist);
        // Loading compares with exactly "True", so these words must not be changed to 1 and 0 on
        // one side alone.
        for (int i = 0; i < kScanListOptions; ++i)
            save_rr_setting(indexed("scanlist_option", i), s.scanlist_option[std::size_t(i)]
                                                               ? QStringLiteral("True")
                                                               : QStringLiteral("False"));
    }
    // The position and size are written unchecked; the limits are applied on loading, against the
    // screen in use then.
    save_rr_setting(QStringLiteral("window_left"), QString::number(s.geometry.left()));
    save_rr_setting(QStringLiteral("window_top"), QString::number(s.geometry.top()));
    save_rr_setting(QStringLiteral("window_width"), QString::number(s.geometry.width()));
    save_rr_setting(QStringLiteral("window_height"), QString::number(s.geometry.height()));
    save_rr_setting(QStringLiteral("untag_conv"), s.untag_conv);
    save_rr_setting(QStringLiteral("untag_trunk"), s.untag_trunk);
    for (int i = 0; i < kAlertRows; ++i) {
        state(indexed("ledenabled", i));
        save_rr_setting(indexed("ledtag", i), s.led_tag[std::size_t(i)]);
        save_rr_setting(indexed("ledcolor", i), s.led_color[std::size_t(i)]);
        save_rr_setting(indexed("ledpattern", i), s.led_pattern[std::size_t(i)]);
    }
    state(QStringLiteral("servicefilter"));
    for (int i = 0; i < kTalkgroupKinds; ++i)
        state(indexed("tfilter", i));
    for (int i = 0; i < kServiceTagBoxes; ++i)
        state(indexed("service", i));
}

} // namespace qurel::rrimport
