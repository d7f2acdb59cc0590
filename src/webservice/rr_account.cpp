/*
 * Two service calls that fill the shared RrAccount: one looks up a zip code, the other the user's
 * account. Both empty their record before sending, then copy the answer's fields into it, so after
 * a failure the caller finds default values.
 */
#include "webservice/rr_account.h"

#include "webservice/answer_reader.h"
#include "webservice/client_report.h"
#include "webservice/soap_client.h"

namespace qurel::webservice {

namespace {
constexpr qint32 kZipcodeMethod = 24;
constexpr qint32 kUserDataMethod = 28;
} // namespace

RrAccount& rr_account() {
    static RrAccount account;
    return account;
}

void reset_rr_account() { rr_account() = RrAccount{}; }

bool getZipcodeInfo(qint32 zipcode) {
    RrZipRecord& zip = rr_account().zip;
    zip = RrZipRecord{};
    SoapCall call(kZipcodeMethod);
    call.add(QStringLiteral("zipcode"), zipcode);
    if (!call.send() || !call.answer_expected()) return false;
    const XmlElement* r = call.result();
    // An empty answer is a failure here and leaves a message that names the zip code.
    if (!has_children(r)) {
        set_last_error(
            QStringLiteral("The web service found nothing for zip code %1.").arg(zipcode));
        return false;
    }
    read_field(r, u"zipCode", zip.zipCode);
    read_field(r, u"lat", zip.lat);
    read_field(r, u"lon", zip.lon);
    read_field(r, u"city", zip.city);
    read_field(r, u"stid", zip.stid);
    read_field(r, u"ctid", zip.ctid);
    return true;
}

bool getUserData() {
    RrUserRecord& user = rr_account().user;
    user = RrUserRecord{};
    SoapCall call(kUserDataMethod);
    if (!call.send()) return false;
    if (!call.answer_expected()) return false;
    // Unlike the zip lookup, a nil result counts as success and leaves the user record empty, so
    // true alone does not prove that a username arrived.
    if (call.result_nil()) return true;
    read_field(call.result(), u"username", user.username);
    read_field(call.result(), u"subExpireDate", user.subExpireDate);
    return true;
}

} // namespace qurel::webservice
