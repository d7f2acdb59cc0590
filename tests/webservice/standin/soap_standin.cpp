/*
 * Answers SOAP calls over HTTP on the local machine, from replies that a test prepares beforehand.
 * start() opens a server on a thread of its own; serve() gathers a connection's bytes into one
 * request, respond() logs it and picks the reply, and render() turns that into the bytes to send.
 * The caller's thread and the server's share the settings, scripts and log under one mutex, while
 * the held answers belong to the server's thread alone. release_held() needs an earlier start(),
 * because it runs its work on that thread.
 */
#include "soap_standin.h"

#include "standin_description.h"

#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QPointer>
#include <QQueue>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QXmlStreamReader>
#include <utility>

namespace {

constexpr char kXsiNs[] = "http://www.w3.org/2001/XMLSchema-instance";
// Declares the prefixes that the replies use without declaring them: xsi, ns1 and SOAP-ENC.
// Envelope and Body stay open here and are closed by kEnvelopeEnd.
constexpr char kEnvelopeStart[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:ns1=\"http://api.radioreference.com/soap2\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
    "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>";
constexpr char kEnvelopeEnd[] = "</SOAP-ENV:Body></SOAP-ENV:Envelope>\n";

// announced replaces the true body size in Content-Length when it is 0 or more. Each extra header
// must bring its own CR LF, since the empty line that ends the head follows directly.
QByteArray http_answer(int status, const QByteArray& reason, const QByteArray& body,
                       const QByteArray& extra_headers = {}, qsizetype announced = -1) {
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(announced < 0 ? body.size() : announced) +
           "\r\nConnection: close\r\n" + extra_headers + "\r\n" + body;
}

// Expects the reader on the parent's start tag and reads to the parent's end. order, when given,
// also receives the name authInfo, though its fields go to auth and not into the result.
QList<StandInRequest::Value> read_values(QXmlStreamReader& r, QStringList* order,
                                         QList<StandInRequest::Value>* auth) {
    QList<StandInRequest::Value> values;
    while (r.readNextStartElement()) {
        const QString name = r.name().toString();
        if (order) *order << name;
        if (name == QLatin1String("authInfo") && auth) {
            *auth = read_values(r, nullptr, nullptr);
            continue;
        }
        // The type is fetched first, because readElementText() moves the reader on to the end tag,
        // where the attributes are gone.
        const QString type =
            r.attributes().value(QLatin1String(kXsiNs), QLatin1String("type")).toString();
        values.append({name, type, r.readElementText(QXmlStreamReader::IncludeChildElements)});
    }
    return values;
}

void parse_soap(StandInRequest& req) {
    // Goes by position and not by name, so Body must be the first child of Envelope. A body that
    // ends sooner leaves element empty and the parameters unread.
    QXmlStreamReader r(req.body);
    // Envelope, Body, then the method element.
    if (!r.readNextStartElement() || !r.readNextStartElement() || !r.readNextStartElement()) return;
    req.element = r.name().toString();
    req.element_namespace = r.namespaceUri().toString();
    req.params = read_values(r, &req.param_order, &req.auth);
}

QString auth_value(const StandInRequest& req, const char* name) {
    for (const auto& v : req.auth)
        if (v.name == QLatin1String(name)) return v.text;
    return QString();
}

} // namespace

StandInReply StandInReply::answer(const QByteArray& inner, const QByteArray& attributes) {
    StandInReply r;
    r.result = "<return" + (attributes.isEmpty() ? QByteArray() : ' ' + attributes) + '>' + inner +
               "</return>";
    return r;
}

StandInReply StandInReply::list(const QList<QByteArray>& items) {
    QByteArray inner;
    for (const QByteArray& i : items)
        inner += "<item>" + i + "</item>";
    return answer(inner, "xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ns1:Item[" +
                             QByteArray::number(items.size()) + "]\"");
}

StandInReply StandInReply::nil() {
    StandInReply r;
    r.result = "<return xsi:nil=\"true\"/>";
    return r;
}

StandInReply StandInReply::answer_named(const QString& element, const QByteArray& inner) {
    StandInReply r = answer(inner);
    r.element = element;
    return r;
}

StandInReply StandInReply::fault(const QString& code, const QString& text) {
    StandInReply r;
    r.kind = Kind::Fault;
    r.fault_code = code;
    r.fault_string = text;
    return r;
}

StandInReply StandInReply::http(int status, const QByteArray& body) {
    StandInReply r;
    r.kind = Kind::Http;
    r.status = status;
    r.body = body;
    return r;
}

// Marks its own copy of the reply. respond() heeds the mark only for a POST that passed the login
// check, not for a description.
StandInReply StandInReply::held_back(StandInReply reply) {
    reply.held = true;
    return reply;
}

StandInReply StandInReply::silent() {
    StandInReply r;
    r.kind = Kind::Silent;
    return r;
}

StandInReply StandInReply::truncated(const QByteArray& body) {
    StandInReply r;
    r.kind = Kind::Truncated;
    r.body = body;
    return r;
}

StandInReply StandInReply::compressed(const QByteArray& body) {
    StandInReply r;
    r.kind = Kind::Compressed;
    r.body = body;
    return r;
}

StandInReply StandInReply::challenge() {
    StandInReply r;
    r.kind = Kind::Challenge;
    return r;
}

QByteArray StandInReply::envelope(const QString& method) const {
    if (kind == Kind::Fault)
        return kEnvelopeStart +
               ("<SOAP-ENV:Fault><faultcode>" + fault_code.toHtmlEscaped().toUtf8() +
                "</faultcode><faultstring>" + fault_string.toHtmlEscaped().toUtf8() +
                "</faultstring></SOAP-ENV:Fault>") +
               kEnvelopeEnd;
    // Without a name of its own the element follows the call: getTag is answered by
    // getTagResponse.
    const QByteArray name = (element.isEmpty() ? method + "Response" : element).toUtf8();
    return kEnvelopeStart + ("<ns1:" + name + '>') + result + ("</ns1:" + name + '>') +
           kEnvelopeEnd;
}

struct SoapStandIn::Impl {
    mutable QMutex mutex;
    QString user;
    QString password;
    QByteArray description = standin_description();
    QQueue<StandInReply> description_script;
    QHash<QString, QQueue<StandInReply>> scripts;
    QHash<QString, StandInReply> defaults;
    QList<StandInRequest> log;
    bool hold_every_answer = false;
    // Answers held back, with the sockets they go to (touched on the stand-in's thread only).
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> held;

    QThread thread;
    QObject* home = nullptr; // lives in `thread`; parent of the server and the sockets
    QTcpServer* server = nullptr;
    quint16 port = 0;

    QByteArray basic_credentials() const {
        return "Basic " + (user + u':' + password).toUtf8().toBase64();
    }

    // The bytes to send for a complete request; an empty result sends nothing.
    QByteArray respond(StandInRequest& req, bool& close_after, bool& held_back) {
        // Held to the end, so the last log entry is still this request after parsing, and render()
        // may read the credentials and the description.
        QMutexLocker lock(&mutex);
        log.append(req);
        close_after = true;
        if (req.http_method == "GET" && req.target.contains("wsdl")) {
            StandInReply reply =
                description_script.isEmpty() ? StandInReply{} : description_script.dequeue();
            // An Answer here stands for the stored description; the reply's own result is not
            // sent.
            if (reply.kind == StandInReply::Kind::Answer)
                return http_answer(200, "OK", description);
            // With no user set no pair counts as right, and the challenge stays at the head of the
            // script.
            if (reply.kind == StandInReply::Kind::Challenge &&
                (user.isEmpty() || req.authorization != basic_credentials()))
                description_script.prepend(reply); // asked again until the pair is right
            return render(reply, QString(), req);
        }
        if (req.http_method != "POST")
            return http_answer(404, "Not Found", "<html><body>Not Found</body></html>");
        parse_soap(req);
        // The entry was logged before the body was parsed, so it is replaced by one with the
        // element, parameters and login. A GET keeps an empty element.
        log.last() = req;
        // An empty user switches the check off. A refused call leaves before the scripts are
        // looked at, so a scripted reply waits for the next accepted call.
        if (!user.isEmpty() &&
            (auth_value(req, "username") != user || auth_value(req, "password") != password))
            return render(StandInReply::fault("SOAP-ENV:Client", "Invalid Username or Password"),
                          req.element, req);
        // A reference, so dequeue() shortens the stored queue. With A scripted and B as default,
        // three calls get A, B and B; with neither, a call gets an empty list.
        QQueue<StandInReply>& queue = scripts[req.element];
        const StandInReply reply = !queue.isEmpty()                 ? queue.dequeue()
                                   : defaults.contains(req.element) ? defaults.value(req.element)
                                                                    : StandInReply::list({});
        held_back = reply.held || hold_every_answer;
        return render(reply, req.element, req);
    }

    QByteArray render(const StandInReply& reply, const QString& method, const StandInRequest& req) {
        switch (reply.kind) {
        case StandInReply::Kind::Answer:
            return http_answer(200, "OK", reply.envelope(method));
        case StandInReply::Kind::Fault:
            // SOAP 1.1 over HTTP sends a fault with status 500.
            return http_answer(500, "Internal Server Error", reply.envelope(method));
        case StandInReply::Kind::Http:
            return http_answer(reply.status, reply.status == 200 ? "OK" : "Error", reply.body);
        case StandInReply::Kind::Silent:
            return {};
        case StandInReply::Kind::Truncated:
            // Announces 100 bytes more than it sends: a body of 50 bytes says 150, and the
            // connection closes before the rest comes.
            return http_answer(200, "OK", reply.body, {}, reply.body.size() + 100);
        case StandInReply::Kind::Compressed: // a zlib stream: Qt's length prefix goes
            return http_answer(200, "OK", qCompress(reply.body).mid(4),
                               "Content-Encoding: deflate\r\n");
        case StandInReply::Kind::Challenge:
            if (!user.isEmpty() && req.authorization == basic_credentials())
                return http_answer(200, "OK", description);
            return http_answer(401, "Unauthorized", "<html><body>401</body></html>",
                               "WWW-Authenticate: Basic realm=\"stand-in\"\r\n");
        }
        return {};
    }

    void serve(QTcpSocket* socket) {
        // Shared so that the bytes outlast one readyRead signal: a request may come in several
        // pieces, and the handler starts from the whole buffer each time.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype head_end = buffer->indexOf("\r\n\r\n");
            if (head_end < 0) return;
            StandInRequest req;
            const QList<QByteArray> lines = buffer->left(head_end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            req.http_method = first.value(0);
            req.target = first.value(1);
            // Stays 0 when no Content-Length comes, as is usual for a GET, and the request is then
            // complete at the end of its head.
            qsizetype length = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                const QByteArray name = lines[i].left(colon).trimmed().toLower();
                const QByteArray value = lines[i].mid(colon + 1).trimmed();
                if (name == "content-length")
                    length = value.toLongLong();
                else if (name == "soapaction")
                    req.soap_action = value;
                else if (name == "authorization")
                    req.authorization = value;
            }
            // The 4 counts the CR LF CR LF after the head. With the head ending at 200 and a
            // length of 500, nothing happens until 704 bytes are in.
            if (buffer->size() < head_end + 4 + length) return;
            req.body = buffer->mid(head_end + 4, length);
            buffer->clear();
            bool close_after = true;
            bool held_back = false;
            const QByteArray out = respond(req, close_after, held_back);
            if (out.isEmpty()) return; // silent: the client waits for its time-out
            if (held_back) {
                // The client may give up in the meantime; the socket then deletes itself and the
                // QPointer turns null.
                held.append({QPointer<QTcpSocket>(socket), out});
                return;
            }
            socket->write(out);
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
};

SoapStandIn::SoapStandIn() : d(std::make_unique<Impl>()) {}

SoapStandIn::~SoapStandIn() {
    if (d->thread.isRunning()) {
        // The server and its sockets must be deleted on the thread they live in, and the blocking
        // call has this done before the event loop ends.
        QMetaObject::invokeMethod(
            d->home, [this] { delete d->home; }, Qt::BlockingQueuedConnection);
        d->thread.quit();
        d->thread.wait();
    }
}

bool SoapStandIn::start(quint16 port) {
    d->thread.start();
    d->home = new QObject;
    d->home->moveToThread(&d->thread);
    bool ok = false;
    // Blocking, so the lambda may use ok and port by reference, and the port is known when start()
    // returns.
    QMetaObject::invokeMethod(
        d->home,
        [&] {
            d->server = new QTcpServer(d->home);
            ok = d->server->listen(QHostAddress::LocalHost, port);
            // Port 0 lets the system choose a free one, so the real number is read back; after a
            // failed listen() it is 0.
            d->port = d->server->serverPort();
            QObject::connect(d->server, &QTcpServer::newConnection, d->server, [this] {
                while (QTcpSocket* s = d->server->nextPendingConnection())
                    d->serve(s);
            });
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

quint16 SoapStandIn::port() const { return d->port; }

QString SoapStandIn::endpoint() const {
    return QStringLiteral("http://127.0.0.1:%1/soap2/").arg(d->port);
}

void SoapStandIn::set_credentials(const QString& user, const QString& password) {
    QMutexLocker lock(&d->mutex);
    d->user = user;
    d->password = password;
}

void SoapStandIn::set_description(const QByteArray& description) {
    QMutexLocker lock(&d->mutex);
    d->description = description;
}

void SoapStandIn::script_description(const StandInReply& reply) {
    QMutexLocker lock(&d->mutex);
    d->description_script.enqueue(reply);
}

void SoapStandIn::script(const QString& method, const StandInReply& reply) {
    QMutexLocker lock(&d->mutex);
    d->scripts[method].enqueue(reply);
}

// Concerns calls answered from now on; release_held() sends what has gathered but does not switch
// this off.
void SoapStandIn::hold_every_answer(bool on) {
    QMutexLocker lock(&d->mutex);
    d->hold_every_answer = on;
}

void SoapStandIn::set_default(const QString& method, const StandInReply& reply) {
    QMutexLocker lock(&d->mutex);
    d->defaults[method] = reply;
}

QList<StandInRequest> SoapStandIn::requests() const {
    QMutexLocker lock(&d->mutex);
    return d->log;
}

// Works on the copy from requests() and takes no lock of its own, since the mutex is not
// recursive.
QList<StandInRequest> SoapStandIn::calls_of(const QString& method) const {
    QList<StandInRequest> out;
    for (const StandInRequest& r : requests())
        if (r.element == method) out << r;
    return out;
}

void SoapStandIn::release_held() {
    // Takes no lock: waiting here with the mutex held would block for good if the server's thread
    // were in respond() waiting for it. A call from the server's own thread would block as well.
    QMetaObject::invokeMethod(
        d->home,
        [this] {
            // The list is emptied first, so an answer goes out once at most; sockets that are gone
            // are passed over.
            for (const auto& [socket, out] : std::exchange(d->held, {}))
                if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                    socket->write(out);
                    socket->disconnectFromHost();
                }
        },
        Qt::BlockingQueuedConnection);
}

void SoapStandIn::clear_log() {
    QMutexLocker lock(&d->mutex);
    d->log.clear();
}
