// The program's waits and the way out of them: while a gate is open a wait's loop (a web
// exchange's, the keychain's) runs every event (the gate's owner takes none of the user's
// input but the way out), abort_exchange() breaks off every waiting exchange and the rest of
// every running chain, and a window's close asked for during any wait is put off until the
// waits have returned.
#pragma once

#include "core/namespaces.h"

#include <QEventLoop>
#include <QList>
#include <QString>
#include <functional>

class QNetworkReply;
class QObject;

namespace qurel::webservice {

// Open while it lives.
class ExchangeGate {
public:
    ExchangeGate();
    ~ExchangeGate();
    ExchangeGate(const ExchangeGate&) = delete;
    ExchangeGate& operator=(const ExchangeGate&) = delete;
};

// One handler's run of exchanges on behalf of owner (a window, or an object of it): once it is
// broken off, its later exchanges end at once. A run that starts inside a broken-off run of
// the same window is broken off from the start. The calls that fail while it runs count for it
// (note_call_failure), never for another window's run.
class ExchangeChain {
public:
    explicit ExchangeChain(const QObject* owner);
    ~ExchangeChain();
    ExchangeChain(const ExchangeChain&) = delete;
    ExchangeChain& operator=(const ExchangeChain&) = delete;

    // How many of its calls failed, and why the latest did.
    int failures() const { return failures_; }
    const QString& last_failure() const { return last_failure_; }

private:
    friend struct Waits;
    const QObject* owner_;
    ExchangeChain* outer_;
    bool cancelled_ = false;
    int failures_ = 0;
    QString last_failure_;
};

// A call failed (every failure of the client is told here, set_last_error): it counts for the
// innermost running chain and for the chains of the same window around it.
void note_call_failure(const QString& why);
// Why the latest failed call of the innermost running chain failed ("" when none failed).
QString chain_last_failure();

// A wait in a local loop that cannot be broken off (the keychain's), or a run of such waits: a
// close asked for meanwhile is put off until it has returned. It is no window's own.
class LocalWait {
public:
    LocalWait();
    ~LocalWait();
    LocalWait(const LocalWait&) = delete;
    LocalWait& operator=(const LocalWait&) = delete;

    // How the wait runs its loop: as an exchange's (ExchangeWait::flags).
    QEventLoop::ProcessEventsFlags flags() const;
};

// Whether the program waits in a loop of its own now (an exchange, or a local wait): no window
// takes the user's input then, but the waiting window's way out, and none is kept for later.
bool input_held();
// Called with true as the first such wait begins, and with false once the last has ended (the
// windows' input hold shows the busy pointer meanwhile). One hook; an empty one removes it.
void set_input_hold_hook(std::function<void(bool held)> hook);

// Whether an exchange waits now.
bool exchange_running();
// The owners of the chains whose exchanges wait now, innermost first, and of the innermost
// running chain where a local wait runs inside it (a window's own calls wait where one of them
// is the window or one of its objects).
QList<const QObject*> waiting_owners();
// Breaks off every waiting exchange and the rest of every running chain.
void abort_exchange();
// Breaks off the waiting exchanges and the rest of the running chains of owner (a window: those
// whose owner is it or one of its objects), and no other window's.
void abort_exchange_of(const QObject* owner);
// Whether the innermost running chain was broken off.
bool exchange_chain_cancelled();
// Whether a chain runs. Each window runs its calls in chains of its own, so that its close
// breaks them off; an exchange outside every chain would belong to no window, and is refused.
bool exchange_chain_running();
// Whether any wait runs: a chain, an exchange or a local wait.
bool any_wait_running();

// Runs then from the event loop once no wait of any kind runs, unless context is gone by then
// (a call that cannot run now waits its turn; CallTimer). Each is run once.
void after_waits(QObject* context, std::function<void()> then);

// What a close asked for now has to wait for.
enum class CloseWaits {
    Nothing,   // no wait runs: the close goes ahead
    OwnCalls,  // the window's own calls (broken off), or every call for BreakOff::EveryCall
    OtherWaits // only another window's calls or waits, which go on
};
// Which calls a close breaks off.
enum class BreakOff {
    OwnCalls,
    EveryCall
};

// Puts off a close of owner asked for while an exchange waits, a chain runs (its handler has
// not returned yet) or a local wait runs: breaks off owner's own exchanges and chains (every
// one for EveryCall) and runs again once no wait of any kind runs, unless owner is gone by then
// (once an owner, however often it asked). Nothing done when no wait runs.
CloseWaits put_off_until_waits_end(QObject* owner, std::function<void()> again,
                                   BreakOff which = BreakOff::OwnCalls);

// The exchange's side: its reply is broken off by abort_exchange(), or by a close of the owner
// of the chain it runs in, while this lives.
class ExchangeWait {
public:
    explicit ExchangeWait(QNetworkReply* reply);
    ~ExchangeWait();
    ExchangeWait(const ExchangeWait&) = delete;
    ExchangeWait& operator=(const ExchangeWait&) = delete;

    // How the wait runs its loop: every event where a gate is open (its owner takes none of
    // the user's input meanwhile); else the user's input is left for after the wait.
    QEventLoop::ProcessEventsFlags flags() const;
    bool aborted() const { return aborted_; }
    void abort();

private:
    friend struct Waits;
    QNetworkReply* reply_;
    ExchangeWait* outer_;
    const ExchangeChain* chain_;
    bool aborted_ = false;
};

} // namespace qurel::webservice
