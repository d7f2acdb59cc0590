// The import window's remembered values: read at opening, written at closing through the
// reader settings. The password is kept in the keychain, never in the settings file.
#pragma once

#include "core/namespaces.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <map>

namespace qurel::rrimport {

inline constexpr int kAlertRows = 20;
inline constexpr int kServiceTagBoxes = 40;
inline constexpr int kTalkgroupKinds = 6;
inline constexpr int kUserScanLists = 20;
inline constexpr int kScanListOptions = 3;
// Geometry in twips.
inline constexpr int kMinWindowWidth = 11600;
inline constexpr int kMinWindowHeight = 8000;
inline constexpr int kDefaultWindowPos = 100;
inline constexpr int kScreenEdgeMargin = 500;
inline constexpr char kLeaveUntagged[] = " Leave Untagged";

// A check box's state: 0 cleared, 1 ticked, 2 greyed.
using CheckStates = std::map<QString, int>;

struct ImportSettings {
    QString user;
    QString password; // from and to the keychain
    qint32 country = 1;
    // The window's own rectangle, without its frame, as it is placed and stored.
    QRect geometry{kDefaultWindowPos, kDefaultWindowPos, kMinWindowWidth, kMinWindowHeight};
    // Which of left and top were stored: along the others the window opens centred on the
    // main window.
    bool left_stored = false, top_stored = false;
    CheckStates checks; // by value name: "useroptc1", "tfilter0", "service12", "ledenabled3" ...
    std::array<QString, kAlertRows> led_tag, led_color, led_pattern;
    QString untag_conv = QLatin1String(kLeaveUntagged);
    QString untag_trunk = QLatin1String(kLeaveUntagged);
    QString default_scanlist;
    std::array<bool, kScanListOptions> scanlist_option{};
    bool debug = false;

    int check(const QString& name) const;
};

// The names of the option boxes in the order the closing writes them, each with its default.
struct OptionBox {
    const char* name;
    int default_state;
};
const QList<OptionBox>& option_boxes();

// Reads every value; screen is the screen's size in twips. modelnumber 0 reads the scan-list
// values too. A left or top is stored only within the screen. Where the keychain keeps a password it cannot give, the user is told and the
// password is "".
ImportSettings load_import_settings(QSize screen, qint16 modelnumber);
// Stores every value but the password (the window's SettingsWrites).
void put_import_settings(const ImportSettings& s, qint16 modelnumber);

} // namespace qurel::rrimport
