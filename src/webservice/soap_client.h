// The web-service client: its connection settings, the downloaded and parsed description,
// the set-up (INITSOAP), the description download, and the exchange of one method call.
#pragma once

#include "core/namespaces.h"
#include "webservice/soap_envelope.h"
#include "webservice/wsdl_tables.h"

#include <QString>

namespace qurel::webservice {

// The service's own endpoint. Requests go to it over https only.
inline constexpr char kRemoteEndpoint[] = "https://api.radioreference.com/soap2/";
// The default address of a local server.
inline constexpr char kLocalEndpoint[] = "http://127.0.0.1:9000/soap2/";
// The interface version the client speaks.
inline constexpr char kApiVersion[] = "15";
// The two waits: the description download and one method call.
inline constexpr int kGetTimeoutMs = 30000;
inline constexpr int kPostTimeoutMs = 60000;
// Why a call failed when the user broke it off.
inline constexpr char kCallCancelled[] = "Web service call cancelled.";

// The user-name and password boxes of the window that logs in; emptied when the service
// refuses the pair.
class LoginBoxes {
public:
    virtual ~LoginBoxes() = default;
    virtual void clear_credentials() = 0;
};

struct WebService {
    QString soap_endpoint = QLatin1String(kRemoteEndpoint); // base address, ending in "/"
    qint16 soap_location = 0;                               // 0 the service, 1 a local server
    QString wsdl_folder;
    QString rr_user;
    QString rr_password;
    QString app_key_text;
    QString api_version;
    QString wsdl_file;
    QString wsdl_text;
    QString last_http_text;
    int last_http_status = 0;
    qint16 soap_ready = 0;
    WsdlTables wsdl;
    SoapOperation soap_op;
    int get_timeout_ms = kGetTimeoutMs;
    int post_timeout_ms = kPostTimeoutMs;
    QString last_error; // why the last call failed, for a status line; "" after success
    LoginBoxes* login_boxes = nullptr;
    bool busy = false; // a call is running
};

// The one client of the run.
WebService& ws();
// Back to the state of process start (tests call it between cases).
void reset_webservice();

// Empties the description tables and the looked-up operation.
void reset_wsdl_tables();
// Parses ws().wsdl_text into the tables; false (with a message) when it cannot be read.
bool PARSEWSDL();
// Looks up method index into ws().soap_op; true when all its parts were found.
bool find_soap_operation(qint32 index);

// Downloads and parses the description. True only for an answer of status 200 with a
// description in which every method was found; otherwise a message says what went wrong and
// the client has no description. While another call runs it fails at once and changes nothing.
bool INITSOAP();

// GET url (user and password offered when the server asks). True when an HTTP answer came:
// its text (decoded as an answer is, decode_answer) is in last_http_text, its status in
// last_http_status. A failure shows its message.
bool HTML_GETSOURCE(const QString& url, const QString& user, const QString& password);

// Waits while user-interface events run (at most 5 seconds); ends at once when the running
// chain of calls is broken off.
void wait_seconds(double& seconds);

// With delete_flag set, deletes "soaplog.txt" in the documents folder and says so.
void soap_log(const QString& text, bool delete_flag);

// Shows "Unexpected Return:" & name & " - " & the method.
void unexpected_return(const QString& answer_name);

// The application key: a setting whose default is the program's own key.
QString app_key_setting();

// params followed by the authInfo of the client's account, as every call sends them.
QList<SoapParam> with_auth_info(QList<SoapParam> params);

// One method call: the operation looked up, the parameters, the exchange and the answer.
// While it lives no other call can start.
class SoapCall {
public:
    // namespace_suffix is appended to the description's target namespace.
    explicit SoapCall(qint32 method_index, const QString& namespace_suffix = QString());
    ~SoapCall();
    SoapCall(const SoapCall&) = delete;
    SoapCall& operator=(const SoapCall&) = delete;

    void add(const QString& name, qint32 value);
    void add(const QString& name, const QString& value);

    // Adds authInfo, sends and reads the answer. False, sending nothing, when another call
    // runs or the method is missing from the description.
    bool send();

    // After send: whether the answer is the method's own; shows "Unexpected Return:" unless
    // quiet.
    bool answer_expected(bool quiet = false) const;
    // The answer's result part (nullptr when it has none) and whether it is nil.
    const XmlElement* result() const { return answer_.result_part(); }
    bool result_nil() const { return result() == nullptr || is_nil_element(result()); }
    const SoapAnswer& answer() const { return answer_; }
    const QByteArray& request_xml() const { return request_; }

private:
    static bool is_nil_element(const XmlElement* e);
    friend bool SET_HTTP(SoapCall& call);

    bool owns_busy_ = false;
    bool found_ = false;
    QString method_element_;
    QString namespace_;
    QList<SoapParam> params_;
    QByteArray request_;
    SoapAnswer answer_;
};

// Sends the call's request and loads the answer. A SOAP fault is shown, logged to
// "faultlog.txt" and gives false; so does any transport failure (left in ws().last_error).
bool SET_HTTP(SoapCall& call);

} // namespace qurel::webservice
