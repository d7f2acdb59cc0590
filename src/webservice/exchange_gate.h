// The way out of a web exchange that waits: while a gate is open the wait lets user input
// through (the gate's owner holds back all but the way out), and abort_exchange() breaks off
// the waiting exchange and, inside a chain, every later exchange of that chain.
#pragma once

#include "core/namespaces.h"

#include <QEventLoop>

class QNetworkReply;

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
