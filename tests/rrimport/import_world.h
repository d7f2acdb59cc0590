// The stand-in's world for the browser: a country with one state; the state with a county,
// "Statewide", agencies and a system; the county with frequency categories, a Motorola system
// and an agency; the system's two sites (one rebanded) and two talkgroup categories with every
// mode and encryption, tags (208 among them) and an untagged talkgroup.
#pragma once

#include "answer_fixtures.h"

namespace world {

using fixtures::el;
using fixtures::list_el;

// Builds the web service's replies as nested elements, with answer() for a single record and
// list() for a row of them. The records hang together by id: state 6 leads to county 193, that to
// system 6000, and the system to talkgroup categories 300 and 301. An id changed in one reply has
// to change in the others that carry it. Many values are chosen to be awkward, with commas,
// quotes, line feeds, zero positions or missing tags, so that the code reading them meets these
// cases.
inline StandInReply country() {
    return StandInReply::answer(
        list_el("stateList",
                {el("stid", "6") + el("stateName", "California") + el("stateCode", "CA")}) +
        list_el("agencyList", {el("aid", "1001") + el("aName", "US Coast Guard")}));
}

// One system entry, in the shape shared by the state's and the county's trsList; voice, city and
// date are the same for both.
inline QByteArray trs(const char* sid, const char* name, const char* type, const char* flavor) {
    return el("sid", sid) + el("sName", name) + el("sType", type) + el("sFlavor", flavor) +
           el("sVoice", "1") + el("sCity", "LA") + el("lastUpdated", "2024-01-02");
}

// Los Angeles has to stay the first county, since BrowserCase::choose_county picks it by position.
inline StandInReply state_info() {
    return StandInReply::answer(
        el("stid", "6") + el("stateName", "California") + el("stateEntityType", "State") +
        list_el("trsList", {trs("5000", "Statewide P25", "8", "3")}) +
        list_el("agencyList",
                {el("aid", "77") + el("aName", "CHP"), el("aid", "78") + el("aName", "Cal Fire")}) +
        list_el("countyList", {el("ctid", "193") + el("countyName", "Los Angeles"),
                               el("ctid", "195") + el("countyName", "Statewide")}));
}

// The latitude 34.5 and range 25 differ from the county's 34.05 and default 0, so a test can tell
// which record a position was taken from.
inline QByteArray subcat(const char* scid, const char* name) {
    return el("scid", scid) + el("scName", name) + el("lat", "34.5") + el("lon", "-118.25") +
           el("range", "25");
}

// The range is a parameter so that a test can give the county one of its own. Two names hold a
// comma, "Fire, Rescue" and "Fire, Main", which would split if they were joined and cut at commas.
inline StandInReply county(const char* range = "0") {
    return StandInReply::answer(
        el("ctid", "193") + el("countyName", "Los Angeles") + el("stid", "6") + el("lat", "34.05") +
        el("lon", "-118.25") + el("range", range) + el("lastUpdated", "2024-03-04") +
        list_el("cats", {el("cid", "10") + el("cName", "Law") +
                             list_el("subcats", {subcat("100", "Dispatch")}),
                         el("cid", "11") + el("cName", "Fire, Rescue") +
                             list_el("subcats", {subcat("201", "Tac"), subcat("202", "Empty"),
                                                 subcat("203", "Fire, Main")})}) +
        list_el("trsList", {trs("6000", "LA Regional", "1", "2")}) +
        list_el("agencyList", {el("aid", "90") + el("aName", "LAPD")}));
}

inline QByteArray tags(const char* id, const char* name) {
    return list_el("tags", {el("tagId", id) + el("tagDescr", name)});
}

// Every frequency has the same fid, description and alpha tag, so rows are told apart by out,
// mode, tone, color code and tag. The description holds a comma, quotes and a line feed, the
// characters that upset comma-separated text. An empty tag_list leaves the tags element out
// altogether.
inline QByteArray freq(const char* out, const char* mode, const char* tone, const char* cc,
                       const QByteArray& tag_list) {
    return el("fid", "1") + el("out", out) + el("in", "0") + el("callsign", "") +
           el("descr", "North, \"Main\"\nDispatch") + el("alpha", "FD,N") + el("colorCode", cc) +
           el("slot", "2") + el("tone", tone) + el("mode", mode) + tag_list +
           el("lastUpdated", "2024-07-08");
}

// Sub-category 100: 154.235 and 46.54 (out of order).
inline StandInReply dispatch_freqs() {
    // The first has a tone and no color code, the second a color code and no tone.
    return StandInReply::list({freq("154.235", "2", "136.5 PL", "", tags("2", "Law Dispatch")),
                               freq("46.54", "1", "", "1", tags("3", "Fire Dispatch"))});
}

// Sub-category 201: one untagged frequency, one of tag 208 and one of mode -1.
inline StandInReply odd_freqs() {
    // None of the modes 99, 0 and -1 is listed by modes(), so a lookup of their names finds
    // nothing.
    return StandInReply::list({freq("453.1", "99", "", "", QByteArray()),
                               freq("453.2", "0", "D023", "", tags("208", "Custom 1")),
                               freq("453.3", "-1", "", "", tags("3", "Fire Dispatch"))});
}

// Sub-category 203: n frequencies of tag 3.
inline StandInReply many_freqs(int n) {
    QList<QByteArray> items;
    // Steps of 0.025 from 460, with four decimals: k = 0 gives 460.0000 and k = 13 gives 460.3250.
    // An n of 0 gives an empty list.
    for (int k = 0; k < n; ++k)
        items << freq(QByteArray::number(460.0 + k * 0.025, 'f', 4).constData(), "1", "", "",
                      tags("3", "Fire Dispatch"));
    return StandInReply::list(items);
}

// Both sites get the same siteId and siteNumber, so the description, the rebanded mark and the
// latitude are what sets them apart. Of the two frequencies, the second alone has a color code.
inline QByteArray site(const char* descr, const char* rebanded, double lat) {
    return el("siteId", "1") + el("sid", "6000") + el("siteNumber", "1") + el("siteDescr", descr) +
           el("siteCtid", "193") + el("lat", QByteArray::number(lat)) + el("lon", "-118.5") +
           el("range", "30") + el("ran", "7") + el("rebanded", rebanded) + el("splinter", "0") +
           list_el("siteFreqs", {el("lcn", "1") + el("freq", "851.0125") + el("use", "d") +
                                     el("colorCode", "") + el("ch_id", "1-1"),
                                 el("lcn", "2") + el("freq", "852.2375") + el("use", "a") +
                                     el("colorCode", "3") + el("ch_id", "1-2")});
}

// Valley has latitude 0 but keeps longitude -118.5, a position that is only half filled in.
inline StandInReply sites() {
    return StandInReply::list({site("Hill, North", "0", 34.25), site("Valley", "1", 0)});
}

// Type 1 and flavor 2 repeat the county's entry for system 6000, while the date is 2024-09-10
// against 2024-01-02 there, which shows the record a date came from. The fleet map is a single
// element with named children, not a list, so it is written out by hand.
inline StandInReply details() {
    return StandInReply::answer(
        el("sName", "LA Regional") + el("sType", "1") + el("sFlavor", "2") + el("sVoice", "1") +
        el("lat", "34.5") + el("lon", "-118.25") + el("lastUpdated", "2024-09-10") +
        list_el("sysid", {el("sysid", "1A2") + el("ct", "Primary") + el("wacn", "BEE00")}) +
        list_el("bandplan", {el("base", "851.0125") + el("spacing", "25") + el("offset", "380")}) +
        "<fleetmap>" + el("b0", "2") + el("b1", "A") + el("b2", "B") + "</fleetmap>");
}

// Fire has an all-zero position and Law, City a full one, so both cases of a category's position
// occur.
inline StandInReply categories() {
    return StandInReply::list({el("tgCid", "300") + el("sid", "6000") + el("tgCname", "Fire") +
                                   el("lat", "0") + el("lon", "0") + el("range", "0"),
                               el("tgCid", "301") + el("sid", "6000") + el("tgCname", "Law, City") +
                                   el("lat", "34.5") + el("lon", "-118.25") + el("range", "12.5")});
}

// tgId is 0 throughout, so the decimal id tells talkgroups apart, and cid names the category each
// claims to belong to.
inline QByteArray tg(const char* dec, const char* cid, const char* mode, const char* enc,
                     const QByteArray& tag_list) {
    return el("tgId", "0") + el("tgDec", dec) + el("tgSubfleet", "1") +
           el("tgDescr", "Ops, \"A\"") + el("tgAlpha", "ABC") + el("tgMode", mode) +
           el("enc", enc) + el("tgSlot", "") + tag_list + el("tgCid", cid) +
           el("tgDate", "2024-02-03");
}

// Gives the tag's id without its description, unlike tags(), so a tag's name cannot be read from a
// talkgroup reply.
inline QByteArray tg_tags(const char* id) { return list_el("tags", {el("tagId", id)}); }

inline StandInReply fire_talkgroups() {
    return StandInReply::list({tg("100", "300", "A", "0", tg_tags("3"))});
}

// Modes D, M, T and a mode "E"; enc 1 and 2; tag 208, no tag; one of another category.
inline StandInReply law_talkgroups() {
    // Talkgroup 999 claims category 300 although BrowserCase queues this reply for 301, so the
    // reply alone does not settle where a talkgroup belongs.
    return StandInReply::list(
        {tg("201", "301", "D", "2", tg_tags("2")), tg("202", "301", "M", "1", tg_tags("208")),
         tg("203", "301", "T", "0", QByteArray()), tg("204", "301", "E", "0", tg_tags("2")),
         tg("999", "300", "A", "0", tg_tags("2"))});
}

inline StandInReply modes() {
    return StandInReply::list({el("mode", "1") + el("modeName", "FM"),
                               el("mode", "2") + el("modeName", "FMN"),
                               el("mode", "3") + el("modeName", "P25")});
}

} // namespace world

// The import road's frequencies, each with its own description and alpha tag.
namespace world {

// Mode and tag are fixed, and tone, slot and color code are empty, so rows differ in frequency,
// description and alpha tag alone.
inline QByteArray road_freq(const char* out, const char* descr, const char* alpha) {
    return el("fid", "1") + el("out", out) + el("in", "0") + el("callsign", "") +
           el("descr", descr) + el("alpha", alpha) + el("colorCode", "") + el("slot", "") +
           el("tone", "") + el("mode", "1") + tags("3", "Fire Dispatch") +
           el("lastUpdated", "2024-07-08");
}

// Out of frequency order: a description holding the entity "&amp;" (sent escaped), an alpha
// tag longer than 16 characters, and a fourth frequency.
inline StandInReply road_freqs() {
    // Sorting by frequency moves the first entry to third place, after 154.1300 and 154.2500.
    // Decoding the reply once turns "&amp;amp;" into "&amp;", so the description still holds an
    // entity afterwards. The long alpha tag has 27 characters.
    return StandInReply::list(
        {road_freq("155.0100", "County Emergency Ops", "Emergency Operations Center"),
         road_freq("154.1300", "Fire Dispatch", "Fire Disp"),
         road_freq("154.2500", "Sheriff &amp;amp; Fire Ops", ""),
         road_freq("155.4750", "Not ticked", "")});
}

// An agency frequency whose description holds a line feed and that has no alpha tag.
inline StandInReply line_feed_freqs() {
    return StandInReply::list({road_freq("453.1000", "Water\nDept", "")});
}

} // namespace world
