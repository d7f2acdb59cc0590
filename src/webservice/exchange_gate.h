// The way out of a web exchange that waits: while a gate is open the wait lets user input
// through (the gate's owner holds back all but the way out), abort_exchange() breaks off the
// waiting exchange and, inside a chain, every later exchange of that chain, and a window's
// close asked for meanwhile is put off until the exchanges have returned.
#pragma once

#include "core/namespaces.h"

#include <QEventLoop>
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

// One handler's run of exchanges: once it is broken off, its later exchanges end at once,
// until the outermost chain ends.
class ExchangeChain {
public:
    ExchangeChain();
    ~ExchangeChain();
    ExchangeChain(const ExchangeChain&) = delete;
    ExchangeChain& operator=(const ExchangeChain&) = delete;
};

// Whether an exchange waits now.
bool exchange_running();
// Breaks off the waiting exchange and the rest of the running chain.
void abort_exchange();
// Whether the running chain was broken off.
bool exchange_chain_cancelled();

// Puts off a close asked for while an exchange waits or a chain runs (its handler has not
// returned yet): breaks them off as abort_exchange() does and runs again once no exchange waits
// and no chain runs, unless owner is gone by then (once an owner, however often it asked).
// False, and nothing done, when neither runs.
bool put_off_until_exchanges_end(QObject* owner, std::function<void()> again);

// The exchange's side: its reply is the one abort_exchange() breaks off while this lives.
class ExchangeWait {
public:
    explicit ExchangeWait(QNetworkReply* reply);
    ~ExchangeWait();
    ExchangeWait(const ExchangeWait&) = delete;
    ExchangeWait& operator=(const ExchangeWait&) = delete;

    // How the wait runs its loop: user input held back unless a gate is open.
    QEventLoop::ProcessEventsFlags flags() const;
    bool aborted() const { return aborted_; }
    void abort();

private:
    QNetworkReply* reply_;
    ExchangeWait* outer_;
    bool aborted_ = false;
};

} // namespace qurel::webservice
