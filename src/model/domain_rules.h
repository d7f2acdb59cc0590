// The building blocks of the value domains: groups of fixed texts, number runs or table
// entries, each under an optional condition, gathered in cases chosen by model code.
#pragma once

#include "core/namespaces.h"

#include <QtGlobal>
#include <initializer_list>
#include <vector>

namespace qurel::model {

// A condition on the program state (or, for the scan-list extras, on the first items).
enum class When : quint8 {
    Always,
    ModeAm,
    ModeFmPlain, // the model has no P25: plain "FM"
    ModeP25,
    ModeMot,
    ModeEdacs,
    ModeLtr,
    ModeScat,
    ModeCtcss,
    ModeDcs,
    ToneSearch,
    NoToneSearch,
    CtcssOff,
    ScanListExtras, // the caller asked for the scan-list choice (first items 3)
};

// Where a group takes its items from.
enum class Source : quint8 {
    Texts,
    Run,
    CtcssTones,   // ctcss_list entries 1..ctcss_count
    CtcssFirst50, // ctcss_list entries 1..50
    DcsAll,       // dcs_list entries 1..112, empty ones as empty items
    DcsFilled,    // dcs_list entries 1..112 that are not empty
    ServiceTags,  // the standard RadioReference tags (with their ids), then the custom ones
    StepList,
    BandwidthList,
    BankGroupList, // only when the list holds more than its entry 0
    ModeList,      // leaving out empty and "dummy" entries
    Offsets,       // "+n: +offset" then "-n: -offset" for n = 1..39
    TrunkSystems,  // the trunk-system list with its item data
};

enum class Digits : quint8 {
    Decimal,
    Hex,
    Letter
};

// first, first + step, ... up to last; each item is head followed by the number.
struct NumberRun {
    int first = 0;
    int last = -1;
    int step = 1;
    const char* head = "";
    Digits digits = Digits::Decimal;
    bool use_prefix = false; // the caller's prefix goes before each number
};

struct ItemGroup {
    Source source = Source::Texts;
    When when = When::Always;
    std::vector<const char*> texts;
    NumberRun run;
};

// The groups of one model case; no model codes means every model not named before.
struct DomainCase {
    std::vector<int> models;
    std::vector<ItemGroup> groups;
    const char* notice = nullptr; // shown to the user before the items are offered
};

// One dispatch entry: its keys and its cases, tested in order.
struct Domain {
    std::vector<const char*> keys;
    std::vector<DomainCase> cases;
};

// Builders that keep the domain tables short.
ItemGroup texts(std::initializer_list<const char*> items);
ItemGroup text_if(When when, const char* item);
ItemGroup numbers(int first, int last, int step = 1, const char* head = "");
ItemGroup prefixed_numbers(int first, int last);
ItemGroup hex_numbers(int first, int last);
ItemGroup letters(char first, char last, const char* head);
ItemGroup from(Source source);
DomainCase for_models(std::initializer_list<int> models, std::vector<ItemGroup> groups);
DomainCase otherwise(std::vector<ItemGroup> groups, const char* notice = nullptr);
Domain same_everywhere(std::initializer_list<const char*> keys, std::vector<ItemGroup> groups);
Domain by_model(std::initializer_list<const char*> keys, std::vector<DomainCase> cases);

// The dispatch entries by theme, each family in dispatch order.
std::vector<Domain> digital_voice_domains();  // "ufilter" .. "SQL Type"
std::vector<Domain> service_offset_domains(); // "FuncTag" .. "record"
std::vector<Domain> bandwidth_step_domains(); // "IF Bandwidth" .. "Group"
std::vector<Domain> mode_domains();           // "Bank Group" .. "modext2"
std::vector<Domain> radio_setting_domains();  // "tg_for" .. "SQ Mode"
std::vector<Domain> tone_code_domains();      // "SQ Code_c" .. "PL/DPL"
std::vector<Domain> alert_display_domains();  // "Threshold" .. "Delay Time"
std::vector<Domain> trunk_list_domains();     // "Scanlijst" .. "afs"
std::vector<Domain> range_flag_domains();     // "range7" .. "SCR"

} // namespace qurel::model
