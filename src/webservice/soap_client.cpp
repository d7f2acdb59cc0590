/*
 * Keeps the one web-service client and runs its two kinds of exchange: the download of the
 * description and single method calls. INITSOAP fetches the description through HTML_GETSOURCE,
 * has PARSEWSDL fill the tables and checks that each method can be found in them, so it has to
 * succeed before a SoapCall can find its method. A SoapCall then looks up its operation, collects
 * parameters, and in send builds the request and passes it to SET_HTTP, which stores the answer in
 * the call. All of this works on the shared object from ws(); its busy flag keeps a second
 * exchange from overwriting the looked-up operation, and last_error carries the reason of a
 * failure.
 */
#include "webservice/soap_client.h"

#include "core/folders.h"
#include "core/services.h"
#include "core/text_file.h"
#include "core/waits.h"
#include "webservice/answer_decode.h"
#include "webservice/answer_reader.h"
#include "webservice/client_report.h"
#include "webservice/exchange_gate.h"
#include "webservice/fault_text.h"
#include "webservice/http_exchange.h"
#include "webservice/rr_settings.h"
#include "webservice/ws_files.h"

#include <QDir>
#include <QFile>

namespace qurel::webservice {

namespace {

// The program's own application key, the default of the "app_key" setting.
constexpr char kDefaultAppKey[] = "31415926";
constexpr char kCrLf[] = "\r\n";
// Compared letter for letter with the fault string in SET_HTTP, so a change here stops the login
// boxes from being emptied.
constexpr char kInvalidLogin[] = "Invalid Username or Password";

// Indexed by soap_location: 0 takes the first name, 1 the second. INITSOAP checks the range before
// it indexes.
const char* const kDescriptionFiles[] = {"RR_Soap.wsdl", "Local.wsdl"};

QString refused_address_message(const QString& address) {
    return QStringLiteral("The web service address %1 is refused: it must start with https:// "
                          "(plain http only for a local server).")
        .arg(address);
}

// Words for an exchange that brought no HTTP answer. Callers rule out Answered first, since it
// would fall into the default case and read as a connect error. Cancelled must give exactly
// kCallCancelled, because INITSOAP compares last_error with that text to tell a user's break from
// a fault of the network.
QString transport_failure(const HttpResult& r) {
    switch (r.outcome) {
    case HttpResult::Outcome::Refused:
    case HttpResult::Outcome::HostUnknown:
        return QStringLiteral("Error, Can not connect to server.");
    case HttpResult::Outcome::TimedOut:
        return QStringLiteral("Unexpected HTTP TimeOut");
    case HttpResult::Outcome::AuthRefused:
        return QStringLiteral("Error, the server refused the user name or password.");
    case HttpResult::Outcome::TooLarge:
        return QStringLiteral("Error, the server's answer is too large.");
    case HttpResult::Outcome::Cancelled:
        return QLatin1String(kCallCancelled);
    case HttpResult::Outcome::NotUnpacked:
        return QStringLiteral("Error, the server's answer could not be unpacked.");
    case HttpResult::Outcome::NoOwner:
        return QStringLiteral("Error, this web service call belongs to no window and was not "
                              "made.");
    // The number is filled in before the text, so a "%1" that happens to stand in the error text
    // is left as it is.
    default:
        return QStringLiteral("HTTP connect error: %1 - %2 Check your firewall!")
            .arg(r.error_number)
            .arg(r.error_text);
    }
}

} // namespace

// Built at the first call and kept to the end of the run. A reset assigns into this same object,
// so references taken earlier, such as the local c in many functions here, stay valid.
WebService& ws() {
    static WebService client;
    return client;
}

// This also sets busy to false and drops the login_boxes pointer, so it must not run while a
// SoapCall is alive: a second call could then start beside the first.
void reset_webservice() { ws() = WebService{}; }

void reset_wsdl_tables() {
    ws().wsdl = WsdlTables{};
    ws().soap_op = SoapOperation{};
}

QString app_key_setting() {
    return get_rr_setting(QStringLiteral("app_key"), QLatin1String(kDefaultAppKey) + u'x');
}

// Reads ws().wsdl_text, which must have been filled before. The tables may be partly filled after
// a failure; INITSOAP empties them then, and another caller has to do the same.
bool PARSEWSDL() {
    const WsdlParseOutcome outcome = parse_wsdl_text(ws().wsdl_text, ws().wsdl);
    switch (outcome.kind) {
    case WsdlParseOutcome::Kind::Parsed:
        return true;
    case WsdlParseOutcome::Kind::NotLoaded:
        show_client_message(QStringLiteral("Error, the web service description cannot be read: ") +
                            outcome.message);
        return false;
    case WsdlParseOutcome::Kind::Failed:
        show_client_message(outcome.message, Prompter::Icon::Critical);
        return false;
    }
    return false;
}

bool find_soap_operation(qint32 index) { return find_operation(ws().wsdl, index, ws().soap_op); }

// Does not look at busy, because INITSOAP calls it while holding that flag itself. The last text
// and status are emptied first, so that after a failure the caller finds "" and 0 and not the
// result of an earlier download.
bool HTML_GETSOURCE(const QString& url, const QString& user, const QString& password) {
    WebService& c = ws();
    c.last_http_text.clear();
    c.last_http_status = 0;
    const QUrl address(url);
    if (!address_allowed(address)) {
        show_client_message(refused_address_message(url));
        return false;
    }
    const HttpResult r = http_get(address, user, password, c.get_timeout_ms);
    if (r.outcome != HttpResult::Outcome::Answered) {
        set_last_error(transport_failure(r));
        // A user who broke the download off needs no box about it; the reason still stands in
        // last_error, where INITSOAP looks for it.
        if (r.outcome != HttpResult::Outcome::Cancelled) show_client_message(c.last_error);
        return false;
    }
    // Any HTTP answer counts as success here, a 404 with its error page too. The caller has to
    // check the status.
    c.last_http_status = r.status;
    c.last_http_text = decode_answer(r.body); // a description comes in any encoding an answer may
    return true;
}

// Runs in the order reset, settings, download, checks of status and text, parse, lookup of each
// method. The old description is dropped before the download, so a failure at any later step
// leaves the client without one and not with a stale one.
bool INITSOAP() {
    WebService& c = ws();
    if (c.busy) { // before anything of the running call's is touched
        set_last_error(QStringLiteral("Another call to the web service is still running."));
        return false;
    }
    reset_wsdl_tables();
    c.app_key_text = app_key_setting();
    c.api_version = QLatin1String(kApiVersion);
    // Any other soap_location would index past the two names; wsdl_file then keeps the value it
    // had.
    if (c.soap_location == 0 || c.soap_location == 1)
        c.wsdl_file =
            QDir(c.wsdl_folder).filePath(QLatin1String(kDescriptionFiles[c.soap_location]));
    c.wsdl_text.clear();
    // Held for the download alone: an INITSOAP or SoapCall started meanwhile fails at once. It has
    // to be released before the result is judged, or the early returns below would leave the
    // client busy for good.
    c.busy = true;
    const bool answered =
        HTML_GETSOURCE(c.soap_endpoint + QStringLiteral("?wsdl&v=13"), c.rr_user, c.rr_password);
    c.busy = false;
    if (!answered) {
        if (c.last_error != QLatin1String(kCallCancelled)) // the user broke it off
            show_client_message(
                QStringLiteral("Error, can't load WSDL site, check firewall settings"));
        return false;
    }
    if (c.last_http_status != 200) {
        show_client_message(QStringLiteral("Error, can't load WSDL site: the server answered %1.")
                                .arg(c.last_http_status));
        return false;
    }
    if (c.last_http_text.trimmed().isEmpty()) {
        show_client_message(
            QStringLiteral("Error, can't load WSDL site: the server sent an empty answer."));
        return false;
    }
    c.wsdl_text = c.last_http_text;
    // Parsing uses the text in memory, so neither the masking nor a failed write can affect the
    // tables.
    if (!c.wsdl_folder.isEmpty()) // a copy only, with any secret masked: a failure is ignored
        write_file_bytes(c.wsdl_file, utf8_copy(masked(c.wsdl_text)) + kCrLf);
    if (!PARSEWSDL()) {
        reset_wsdl_tables();
        return false;
    }
    // A trial lookup of each index from 0 to kSoapMethodCount - 1, so that a missing method shows
    // up now and not in the middle of later work. Each lookup writes to soap_op; what the last one
    // left is cleared after the loop.
    for (qint32 i = 0; i < kSoapMethodCount; ++i) {
        if (!find_soap_operation(i)) {
            show_client_message(
                QStringLiteral("Error, the web service description lacks the method %1.")
                    .arg(soap_method_name(i)));
            reset_wsdl_tables();
            return false;
        }
    }
    c.soap_op = SoapOperation{};
    c.last_error.clear();
    return true;
}

// The caller's seconds is only read: wait_secs gets a float copy.
void wait_seconds(double& seconds) {
    float s = float(seconds);
    wait_secs(s, [] { return exchange_chain_cancelled(); });
}

void soap_log(const QString&, bool delete_flag) {
    if (!delete_flag) return;
    const QString docs = get_special_folder(kFolderDocuments);
    // An empty folder path would make QDir mean the working directory, and a file of that name
    // there would be deleted.
    if (!docs.isEmpty()) QFile::remove(QDir(docs).filePath(QStringLiteral("soaplog.txt")));
    show_client_message(QStringLiteral("Log file deleted."));
}

void unexpected_return(const QString& answer_name) {
    show_client_message(QStringLiteral("Unexpected Return:") + answer_name + QStringLiteral(" - ") +
                        ws().soap_op.method);
}

// Busy is claimed before the lookup because the lookup overwrites the shared soap_op, which a
// running call still needs for its action and its answer's name. A call that fails here is still a
// complete object: send returns false, and last_error tells why.
SoapCall::SoapCall(qint32 method_index, const QString& namespace_suffix) {
    WebService& c = ws();
    if (c.busy) {
        set_last_error(QStringLiteral("Another call to the web service is still running."));
        return;
    }
    c.busy = true;
    owns_busy_ = true;
    found_ = find_soap_operation(method_index);
    // Busy stays claimed even though nothing can be sent; the destructor gives it back, so the
    // object should not be kept longer than needed.
    if (!found_) {
        set_last_error(QStringLiteral("The web service description lacks the method %1.")
                           .arg(soap_method_name(method_index)));
        return;
    }
    method_element_ = unprefixed_message(c.soap_op.input_message);
    namespace_ = c.wsdl.target_namespace + namespace_suffix;
}

SoapCall::~SoapCall() {
    // Whatever the answer's readers left in the status text leaves masked too.
    ws().last_error = masked(ws().last_error);
    // A call that was refused because another one was running must not release that other call's
    // flag.
    if (owns_busy_) ws().busy = false;
}

void SoapCall::add(const QString& name, qint32 value) { params_.append({name, value}); }

void SoapCall::add(const QString& name, const QString& value) { params_.append({name, value}); }

// Takes the list by value, so the credentials are added to a copy: the params_ of a SoapCall stay
// without authInfo, and a second send does not add it twice.
QList<SoapParam> with_auth_info(QList<SoapParam> params) {
    const WebService& c = ws();
    params.append(
        {QStringLiteral("authInfo"), QList<SoapParam>{{QStringLiteral("username"), c.rr_user},
                                                      {QStringLiteral("password"), c.rr_password},
                                                      {QStringLiteral("appKey"), c.app_key_text},
                                                      {QStringLiteral("version"), c.api_version}}});
    return params;
}

bool SoapCall::send() {
    if (!owns_busy_ || !found_) return false;
    request_ = build_request(method_element_, namespace_, with_auth_info(params_));
    return SET_HTTP(*this);
}

// Compares with the output message in the shared soap_op, which is still this call's own as long
// as the call holds busy. The reason goes to last_error even when quiet suppresses the box.
bool SoapCall::answer_expected(bool quiet) const {
    const QString name = answer_.name();
    if (name == unprefixed_message(ws().soap_op.output_message)) return true;
    set_last_error(QStringLiteral("Unexpected Return:") + name + QStringLiteral(" - ") +
                   ws().soap_op.method);
    if (!quiet) unexpected_return(name);
    return false;
}

bool SoapCall::is_nil_element(const XmlElement* e) { return is_nil(e); }

// Expects a call that holds busy and has found its operation, which send checks; the action sent
// along comes from the shared soap_op. The checks run from the most telling cause to the least:
// transport, fault, HTTP status, unreadable answer.
bool SET_HTTP(SoapCall& call) {
    WebService& c = ws();
    const QUrl address(c.soap_endpoint + QStringLiteral("index.php"));
    if (!address_allowed(address)) {
        // The password is never sent to another host over plain http.
        set_last_error(refused_address_message(address.toString()));
        return false;
    }
    const HttpResult r =
        http_post(address, c.soap_op.binding.soap_action, call.request_, c.post_timeout_ms);
    if (r.outcome != HttpResult::Outcome::Answered) {
        set_last_error(transport_failure(r));
        return false;
    }
    call.answer_ = read_answer(r.body);
    // Tested before the status because SOAP 1.1 sends faults with status 500: the other way round,
    // the user would see only the number and not the service's own reason.
    if (call.answer_.is_fault()) {
        // The box and the status line show the first lines; the log keeps more.
        const QString fault_string = call.answer_.fault_string();
        set_last_error(fault_box_text(masked(fault_string)));
        show_client_message(QStringLiteral("FaultCode:   ") +
                            fault_box_text(masked(call.answer_.fault_code())) +
                            QLatin1String(kCrLf) + QStringLiteral("FaultString: ") + c.last_error);
        // The raw string is compared, not the masked one, since masking could replace a word of it
        // and the match would fail. The boxes are optional, hence the null check.
        if (fault_string == QLatin1String(kInvalidLogin) && c.login_boxes)
            c.login_boxes->clear_credentials();
        log_fault(r.body);
        return false;
    }
    // Comes before the readability check, so that a 404 with an HTML page is reported by its
    // status and not as a broken answer.
    if (r.status != 200) {
        set_last_error(
            QStringLiteral("The web service answered with HTTP status %1.").arg(r.status));
        return false;
    }
    if (!call.answer_.readable()) {
        set_last_error(QStringLiteral("The web service's answer cannot be read: ") +
                       call.answer_.error);
        return false;
    }
    c.last_error.clear();
    return true;
}

} // namespace qurel::webservice
