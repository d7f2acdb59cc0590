// Answers of the stand-in for the data calls: a country, a state with two counties, a county,
// an agency, frequency lists and one trunked system with two sites, written as the service
// writes them.
#pragma once

#include "soap_standin.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace fixtures {

// <name>value</name>
inline QByteArray el(const char* name, const QByteArray& value) {
    // The value goes in as it stands, without escaping, so that elements nest: el("a", el("b",
    // "1")) puts an element b inside a. Text holding & or < has to come already escaped.
    return '<' + QByteArray(name) + '>' + value + "</" + QByteArray(name) + '>';
}
inline QByteArray nil_el(const char* name) {
    // The xsi prefix is declared by the envelope around the answer, so this text reads only inside
    // one.
    return '<' + QByteArray(name) + " xsi:nil=\"true\"/>";
}
// A list child: <name SOAP-ENC:arrayType=...><item>..</item>...</name>
inline QByteArray list_el(const char* name, const QList<QByteArray>& items) {
    // The announced size is taken from the items, so it agrees with what follows: two items give
    // ns1:X[2], and no items give ns1:X[0] and an element without children.
    QByteArray out = '<' + QByteArray(name) +
                     " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ns1:X[" +
                     QByteArray::number(items.size()) + "]\">";
    for (const QByteArray& i : items)
        out += "<item>" + i + "</item>";
    return out + "</" + QByteArray(name) + '>';
}

// The state list announces three items but the middle one is empty, so a reader meets an item
// without fields between California and New York. The agency comes without an aType, unlike those
// of state_info().
inline StandInReply country() {
    return StandInReply::answer(
        list_el("stateList",
                {el("stid", "6") + el("stateName", "California") + el("stateCode", "CA"),
                 QByteArray(),
                 el("stid", "36") + el("stateName", "New York") + el("stateCode", "NY")}) +
        list_el("agencyList", {el("aid", "1001") + el("aName", "US Coast Guard")}));
}

// The two agencies differ in aType: one carries the word Null as ordinary text, which is not the
// same as an element marked by nil_el(), the other the number 4.
inline StandInReply state_info() {
    return StandInReply::answer(
        el("stid", "6") + el("stateName", "California") + el("stateEntityType", "State") +
        list_el("trsList", {el("sid", "5000") + el("sName", "Statewide P25") + el("sType", "8") +
                            el("sFlavor", "3") + el("sVoice", "2") + el("sCity", "Sacramento") +
                            el("lastUpdated", "2024-01-02")}) +
        list_el("agencyList", {el("aid", "77") + el("aName", "CHP") + el("aType", "Null"),
                               el("aid", "78") + el("aName", "Cal Fire") + el("aType", "4")}) +
        list_el("countyList",
                {el("ctid", "193") + el("countyName", "Los Angeles") + el("countyHeader", "LA"),
                 el("ctid", "194") + el("countyName", "Orange") + el("countyHeader", "OC")}));
}

inline QByteArray subcat(const char* scid, const char* name) {
    return el("scid", scid) + el("scName", name) + el("lat", "34.05") + el("lon", "-118.25") +
           el("range", "25");
}

// Shared by county() and agency(). One category has two subcategories, the other a nil element in
// place of a list, and two of the names hold a comma inside the text.
inline QByteArray categories() {
    return list_el(
        "cats", {el("cid", "10") + el("cName", "Fire, Rescue") +
                     list_el("subcats", {subcat("100", "Dispatch, North"), subcat("101", "Tac")}),
                 el("cid", "11") + el("cName", "Law") + nil_el("subcats")});
}

inline StandInReply county() {
    return StandInReply::answer(
        el("ctid", "193") + el("countyName", "Los Angeles") + el("countyHeader", "LA") +
        el("stid", "6") + el("lat", "34.05") + el("lon", "-118.25") + el("range", "40") +
        el("lastUpdated", "2024-03-04") + categories() + nil_el("trsList") +
        list_el("agencyList", {el("aid", "90") + el("aName", "LAPD") + el("aType", "Null")}));
}

inline StandInReply agency() {
    return StandInReply::answer(el("aid", "90") + el("agencyName", "Police, City of LA") +
                                el("agencyType", "Law") + el("ctid", "193") + el("stid", "6") +
                                el("lat", "34.1") + el("lon", "-118.3") + el("range", "15") +
                                el("lastUpdated", "2024-05-06") + categories());
}

// tags is a whole element or nothing, not a value, so the caller decides between a filled list, a
// nil one and none at all. It lands between class and sort; the fields other than fid, out and
// tags are the same in each entry.
inline QByteArray frequency(const char* fid, const char* out, const QByteArray& tags) {
    return el("fid", fid) + el("out", out) + el("in", "0") + el("callsign", "KA1234") +
           el("descr", "Fire, North, Main") + el("alpha", "FD,N") + el("colorCode", "1") +
           el("slot", "2") + el("tone", "136.5 PL") + el("mode", "FMN") + el("class", "BM") + tags +
           el("sort", "3") + el("lastUpdated", "2024-07-08");
}

inline QByteArray two_tags() {
    return list_el("tags", {el("tagId", "3") + el("tagDescr", "Fire Dispatch"),
                            el("tagId", "8") + el("tagDescr", "Fire-Tac")});
}

// One entry for each form that tags takes here: two tags, a nil element and no element. The out
// values also differ in their decimals: four, three and four.
inline StandInReply three_frequencies() {
    return StandInReply::list({frequency("1", "154.4300", two_tags()),
                               frequency("2", "460.025", nil_el("tags")),
                               frequency("3", "851.0125", QByteArray())});
}

// id serves as both siteId and siteNumber. ctid is a complete element, so that a caller can give
// the county as a number or as other text. siteNotes, ran, the offset and the colour codes are
// present but empty, which differs from leaving them out.
inline QByteArray site(const char* id, const char* rebanded, const QByteArray& ctid) {
    return el("siteId", id) + el("sid", "5000") + el("siteNumber", id) + el("siteDescr", "Hill") +
           el("siteNeighbors", "2,3") + el("siteLocation", "Mt. Wilson") + ctid +
           el("siteCt", "LA") + el("siteModulation", "CQPSK") + el("siteNotes", "") +
           el("lat", "34.22") + el("lon", "-118.06") + el("range", "30") + el("ran", "") +
           el("rebanded", rebanded) + el("splinter", "0") +
           list_el("siteLicenses", {el("license", "WQAB123"), el("license", "WQAB124")}) +
           list_el("bandplan",
                   {el("base", "851.00625") + el("offset", "") + el("spacing", "6.25")}) +
           list_el("siteFreqs", {el("lcn", "1") + el("freq", "851.0125") + el("use", "d") +
                                     el("colorCode", "") + el("ch_id", "1-1"),
                                 el("lcn", "2") + el("freq", "852.2375") + el("use", "a") +
                                     el("colorCode", "") + el("ch_id", "1-2")});
}

inline StandInReply two_sites() {
    return StandInReply::list(
        {site("1", "0", el("siteCtid", "193")), site("2", "1", el("siteCtid", "Null"))});
}

inline QByteArray fleetmap() {
    QByteArray out;
    // Gives b0 to b7, with 4 in b0 and 0 in the others. The temporary name behind constData()
    // lives until the end of the statement, and el() has copied it by then.
    for (int b = 0; b < 8; ++b)
        out += el(QByteArray("b" + QByteArray::number(b)).constData(),
                  QByteArray::number(b == 0 ? 4 : 0));
    return "<fleetmap>" + out + "</fleetmap>";
}

inline StandInReply system_details(bool with_fleetmap = true) {
    return StandInReply::answer(
        el("sName", "LA Regional") + el("sType", "1") + el("sFlavor", "2") + el("sVoice", "1") +
        el("sCity", "Los Angeles") + list_el("sCounty", {el("ctid", "193"), el("ctid", "194")}) +
        list_el("sState", {el("stid", "6")}) + el("sCountry", "US") + el("lat", "34") +
        el("lon", "-118") + el("range", "60") + el("lastUpdated", "2024-09-10") +
        list_el("sysid", {el("wacn", "BEE00") + el("ct", "Primary") + el("sysid", "1A2")}) +
        list_el("bandplan", {el("base", "851.0125") + el("spacing", "25") + el("offset", "380"),
                             el("base", "935.0125") + el("spacing", "12.5") + el("offset", "")}) +
        (with_fleetmap ? fleetmap() : nil_el("fleetmap")));
}

// The second category stops after tgSort, so lat, lon, range and lastUpdated are absent from it,
// and its name is empty. Its tgSort of 40000 is above 32767, the largest signed 16-bit value; the
// first one's lastUpdated is x, which is no date.
inline StandInReply two_categories() {
    return StandInReply::list(
        {el("tgCid", "300") + el("sid", "5000") + el("tgCname", "Fire") + el("tgSort", "1") +
             el("tgSortBy", "0") + el("lat", "0") + el("lon", "0") + el("range", "0") +
             el("lastUpdated", "x"),
         el("tgCid", "301") + el("sid", "5000") + el("tgCname", "") + el("tgSort", "40000")});
}

inline QByteArray talkgroup(const char* dec, const char* ltr, const QByteArray& tags) {
    return el("tgId", "0") + el("tgDec", dec) + el("tgSubfleet", "") + el("tgLtr", ltr) +
           el("tgDescr", "Fire, Dispatch, Main") + el("tgAlpha", "FD,1") + el("tgMode", "D") +
           el("enc", "0") + el("tgSlot", "") + tags + el("tgCid", "300") + el("tgSort", "2") +
           el("tgDate", "2024-02-03");
}

// tgLtr comes once as the word true and once as the digit 0. The tags of the first talkgroup carry
// only a tagId, without the tagDescr that two_tags() gives.
inline StandInReply talkgroups() {
    return StandInReply::list(
        {talkgroup("1001", "true", list_el("tags", {el("tagId", "3"), el("tagId", "8")})),
         talkgroup("1002", "0", nil_el("tags"))});
}

// The items of a list one longer than a count holds: an answer with it is refused.
inline QList<QByteArray> too_many_items() { return QList<QByteArray>(32768, el("id", "1")); }
// The number in this text has to follow the size used in too_many_items(), 32768, which is one
// above 32767.
inline const QString kTooManyWhy =
    QStringLiteral("The answer holds 32768 entries in one list, more than 32767.");

// How a call fails in the tables of failures, and the reason the client gives for it.
struct FailedCall {
    StandInReply reply;
    QString why;
};
inline QStringList failure_kinds() { return {"SOAP fault", "HTTP 500", "refused answer"}; }
// kind: one of failure_kinds(); refused (with its reason) is the method's answer the reader
// refuses.
inline FailedCall failed_call(const QString& kind, const StandInReply& refused,
                              const QString& refused_why = kTooManyWhy) {
    // Only two kinds are tested by name, and the names must match failure_kinds() letter by
    // letter; another string ends at the refused answer.
    if (kind == QLatin1String("SOAP fault"))
        return {StandInReply::fault(QStringLiteral("Server"), QStringLiteral("busy")),
                QStringLiteral("busy")};
    if (kind == QLatin1String("HTTP 500"))
        return {StandInReply::http(500, QByteArray()),
                QStringLiteral("The web service answered with HTTP status 500.")};
    return {refused, refused_why};
}

} // namespace fixtures
