// A stand-in for the web service on 127.0.0.1, for tests and demonstrations: plain HTTP/1.1 on
// its own thread, serving the service description and scripted answers and faults, checking
// the credentials it is given, recording every request, and misbehaving on demand.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// One scripted answer.
struct StandInReply {
    enum class Kind {
        Answer,     // a SOAP answer (for the description request: the description)
        Fault,      // a SOAP fault with HTTP status 500
        Http,       // a plain HTTP answer with the given status and body
        Silent,     // no answer at all: the connection stays open
        Truncated,  // the header promises more than the body that is sent
        Challenge,  // 401 with a Basic challenge, unless the request carries the credentials
        Compressed, // a 200 answer whose body is sent deflate-compressed
    };
    Kind kind = Kind::Answer;
    QString element;   // Answer: the answer element; "" means "<method>Response"
    QByteArray result; // Answer: the whole result part (e.g. "<return>...</return>")
    QString fault_code;
    QString fault_string;
    int status = 200;
    QByteArray body;   // Http and Truncated
    bool held = false; // sent only when the test releases it (SoapStandIn::release_held)

    // A result part holding inner, with extra attributes on the part.
    static StandInReply answer(const QByteArray& inner, const QByteArray& attributes = {});
    // A list result: each entry becomes an <item>.
    static StandInReply list(const QList<QByteArray>& items);
    static StandInReply nil();
    // The answer element of another name.
    static StandInReply answer_named(const QString& element, const QByteArray& inner);
    static StandInReply fault(const QString& code, const QString& text);
    static StandInReply http(int status, const QByteArray& body);
    static StandInReply silent();
    static StandInReply truncated(const QByteArray& body);
    static StandInReply challenge();
    static StandInReply compressed(const QByteArray& body);
    // reply, held back until the test releases it: an answer that comes late, at a moment the
    // test chooses.
    static StandInReply held_back(StandInReply reply);

    // The whole SOAP message an Answer or Fault sends for method (for damaging it by hand).
    QByteArray envelope(const QString& method) const;
};

// One request as the stand-in received it.
struct StandInRequest {
    struct Value {
        QString name;
        QString type; // the xsi:type written on it
        QString text;
    };
    QByteArray http_method;
    QByteArray target; // path and query
    QByteArray soap_action;
    QByteArray authorization;
    QByteArray body;
    QString element; // the method element of a SOAP request
    QString element_namespace;
    QList<Value> params;     // the method's parameters in order (authInfo not included)
    QStringList param_order; // every child of the method element in order, authInfo too
    QList<Value> auth;       // the children of authInfo in order
};

class SoapStandIn {
public:
    SoapStandIn();
    ~SoapStandIn();
    SoapStandIn(const SoapStandIn&) = delete;
    SoapStandIn& operator=(const SoapStandIn&) = delete;

    // Listens on 127.0.0.1 (port 0: any free port). False when it cannot.
    bool start(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:<port>/soap2/"
    QString endpoint() const;

    // Calls whose authInfo differs get the fault "Invalid Username or Password"; the Basic
    // challenge checks the same pair. An empty user checks nothing.
    void set_credentials(const QString& user, const QString& password);
    void set_description(const QByteArray& description);
    // The next description requests get these answers, one each, before the description.
    void script_description(const StandInReply& reply);
    // The next calls of method get these answers, one each; then the default answer.
    void script(const QString& method, const StandInReply& reply);
    // The answer of method when nothing is scripted (without one: an empty list).
    void set_default(const QString& method, const StandInReply& reply);

    // Every call's answer is held back (as StandInReply::held_back) while on: a run of calls
    // whose every wait ends when the test says.
    void hold_every_answer(bool on);

    // Sends the answers held back so far, to the clients still waiting for them.
    void release_held();

    QList<StandInRequest> requests() const;
    QList<StandInRequest> calls_of(const QString& method) const;
    void clear_log();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
