// The main window's stored choices: what start-up reads (options, reminder counter,
// sub-model, browser pane) and what shutdown writes back.
#pragma once

#include "core/namespaces.h"
#include "core/settings/writes.h"

#include <QList>
#include <QString>

namespace qurel::mainwin {

inline constexpr int kReminderCap = 100;
inline constexpr int kReminderShownBelow = 4;
inline constexpr int kStoredOptions = 50; // "optie1" .. "optie50" are written back
inline constexpr qint16 kLastSubModel = 6;

// The model reminder's text.
QString model_reminder_text();

// Counts this start-up in "general"/"modelpopup" (capped at 100), stores the count and
// returns it; the reminder is due while it is below 4.
int count_start_up();

// The stored sub-model of model 100, held to 0..6 (anything else gives 0).
qint16 stored_sub_model();

// The 51 program options from the settings ("optie0" .. "optie50").
void read_options();

// Tells the user of the files the settings store left alone beside the settings file since it
// last told (take_settings_strangers), where there are any.
void tell_settings_strangers();

// What shutdown stores; the geometry in twips.
struct ShutdownValues {
    bool check_updates = true;
    int left = 0, top = 0, width = 0, height = 0;
    int window_state = 0; // 0 normal, 1 minimised, 2 maximised
    bool browser_show = true;
    int browser_pos = 0; // raised to 250 before it is stored
};

// Stores the shutdown's values in their order: "checkupdates", the geometry, the browser
// pane, "sub_model" (models 75, 100 and 125), the options and the channel grid's column
// widths ("ccol_width1" ..) of the given grid widths (index 1 on). The main window runs it as
// its SettingsWrites, so that values its run never changed are left as they are in the file.
void put_shutdown_settings(const ShutdownValues& v, const QList<int>& channel_col_widths);

// The shutdown's writes (the main window's SettingsWrites), then one write of the file. Where
// the file is locked for longer than the patience (another copy of the program saving its
// settings, or a lock a copy left behind), the user is told which and may try again or end
// without this session's settings, which nothing writes while the question is open; where the
// file cannot be written, the user is told which file and why. Either way what was not saved is
// given up, so the end does not write it after all. Where the rest was saved, the values the
// session gave up because the file cannot keep them as they are (in any sync of the run) are
// named in a message of their own.
void write_shutdown_settings(SettingsWrites& writes);

} // namespace qurel::mainwin
