// The update check: fetches the edition's status page in the background and tells the user
// whether a newer release exists.
#pragma once

#include "core/namespaces.h"
#include "mainwin/update_pages.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace qurel::mainwin {

// Settings of the update check (section "update"): the address the status and download pages
// are found under ("https://host[/path]"); while it is empty nothing is fetched.
inline constexpr char kUpdateSection[] = "update";
inline constexpr char kUpdateHostKey[] = "statushost";
// The address the program's advice shows as an example.
inline constexpr char kExampleUpdateHost[] = "https://updates.example.org";

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    static constexpr int kStartDelayMs = 500;
    static constexpr int kDefaultTimeoutMs = 15000;
    static constexpr qint64 kMaxPageBytes = 64 * 1024;

    explicit UpdateChecker(QObject* parent = nullptr);
    ~UpdateChecker() override;

    // Schedules one check shortly after; manual also confirms an up-to-date program. Once the
    // user has asked, later automatic checks of the run confirm too.
    void request(bool manual);
    // The check the user asked for from the Help menu: manual, and when it cannot tell (no
    // address set, no answer, a page naming no release) it says so instead of ending silently.
    void request_by_user();
    // Stops a scheduled or running check (the shutdown calls it).
    void cancel();
    bool busy() const { return start_timer_.isActive() || reply_; }

    // The status and download page addresses of a model code, "" when there is none.
    static QString status_url(qint16 model, bool rs_edition);
    static QString download_url(qint16 model, bool rs_edition);

    void set_timeout_ms(int ms) { timeout_ms_ = ms; }
    bool manual() const { return manual_; }

signals:
    // A check has ended: with its verdict, or with NoRelease when nothing could be read.
    void finished(UpdateVerdict verdict);

private:
    void run_check();
    void page_arrived(QNetworkReply* reply);
    void report(const QString& page);
    void end(UpdateVerdict verdict);
    // Tells the user waiting for this check why it could not tell.
    void fail(const QString& why);

    QNetworkAccessManager network_;
    QTimer start_timer_;
    QPointer<QNetworkReply> reply_;
    bool manual_ = false;
    bool user_waiting_ = false; // the scheduled check is one the user asked for
    int timeout_ms_ = kDefaultTimeoutMs;
};

} // namespace qurel::mainwin
