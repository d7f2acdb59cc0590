#include "webservice/client_report.h"

#include "core/program_state.h"
#include "webservice/answer_decode.h"
#include "webservice/exchange_gate.h"
#include "webservice/fault_text.h"
#include "webservice/secret_mask.h"
#include "webservice/soap_client.h"
#include "webservice/ws_files.h"

#include <QDateTime>
#include <QDir>

namespace qurel::webservice {

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kFaultLogName[] = "faultlog.txt";

} // namespace

QStringList client_secrets() {
    const WebService& c = ws();
    QStringList secrets{c.rr_password, c.app_key_text};
    if (!c.rr_user.isEmpty() && !c.rr_password.isEmpty()) {
        // The network layer encodes the pair in UTF-8 or in Latin-1, as the server asks.
        const QString login = c.rr_user + u':' + c.rr_password;
        secrets << QString::fromLatin1(login.toUtf8().toBase64());
        const QString latin = QString::fromLatin1(login.toLatin1().toBase64());
        if (latin != secrets.last()) secrets << latin;
    }
    return secrets;
}

QString masked(const QString& text) { return mask_secrets(text, client_secrets()); }

void show_client_message(const QString& text, Prompter::Icon icon) {
    prompter().ask(masked(text), QString(), Prompter::Buttons::Ok, icon);
}

void set_last_error(const QString& text) {
    WebService& c = ws();
    c.last_error = masked(text);
    note_call_failure(c.last_error);
}

void log_fault(const QByteArray& answer) {
    const QString folder = ws().wsdl_folder;
    if (folder.isEmpty()) // no folder chosen yet: nowhere to keep a log
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // Neither the user's password nor the application key is written.
    const QStringList lines = {
        now.toString(QStringLiteral("MM-dd-yyyy")) + u'/' +
            now.toString(QStringLiteral("HH:mm:ss")),
        QStringLiteral("Application: ") + QString::number(state().modelnumber),
        QStringLiteral("Key:"),
        QStringLiteral("USer:"),
        QStringLiteral("PW:"),
        QStringLiteral("Version:") + ws().api_version,
        // The answer as the reader saw it, masked before blanks are folded.
        fault_log_text(masked(decode_answer(answer)).simplified()),
    };
    append_to_log(QDir(folder).filePath(QLatin1String(kFaultLogName)),
                  log_bytes(lines.join(QLatin1String(kCrLf)) + QLatin1String(kCrLf)));
}

} // namespace qurel::webservice
