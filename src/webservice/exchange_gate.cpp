#include "webservice/exchange_gate.h"

#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace qurel::webservice {

namespace {

int g_gates = 0;
int g_chains = 0;
bool g_chain_cancelled = false;
ExchangeWait* g_wait = nullptr;

struct PutOff {
    QPointer<QObject> owner;
    std::function<void()> again;
};
QList<PutOff> g_put_off;

bool exchanges_run() { return g_wait || g_chains > 0; }

// Runs what was put off once the last exchange and chain have ended.
void run_put_off() {
    if (exchanges_run()) return;
    const QList<PutOff> due = std::exchange(g_put_off, {});
    for (const PutOff& p : due)
        if (p.owner) p.again();
}

} // namespace

ExchangeGate::ExchangeGate() { ++g_gates; }

ExchangeGate::~ExchangeGate() { --g_gates; }

ExchangeChain::ExchangeChain() { ++g_chains; }

ExchangeChain::~ExchangeChain() {
    if (--g_chains == 0) g_chain_cancelled = false;
    run_put_off();
}

bool exchange_running() { return g_wait != nullptr; }

void abort_exchange() {
    if (g_chains > 0) g_chain_cancelled = true;
    if (g_wait) g_wait->abort();
}

bool exchange_chain_cancelled() { return g_chain_cancelled; }

bool put_off_until_exchanges_end(QObject* owner, std::function<void()> again) {
    if (!exchanges_run()) return false;
    abort_exchange();
    if (std::none_of(g_put_off.cbegin(), g_put_off.cend(),
                     [owner](const PutOff& p) { return p.owner == owner; }))
        g_put_off.append(PutOff{owner, std::move(again)});
    return true;
}

ExchangeWait::ExchangeWait(QNetworkReply* reply) : reply_(reply), outer_(g_wait) {
    g_wait = this;
    if (g_chain_cancelled) abort();
}

ExchangeWait::~ExchangeWait() {
    g_wait = outer_;
    run_put_off();
}

QEventLoop::ProcessEventsFlags ExchangeWait::flags() const {
    return g_gates > 0 ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}

void ExchangeWait::abort() {
    if (aborted_ || reply_->isFinished()) return;
    aborted_ = true;
    reply_->abort();
}

} // namespace qurel::webservice
