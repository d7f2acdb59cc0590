#include "webservice/exchange_gate.h"

#include <QNetworkReply>

namespace qurel::webservice {

namespace {

int g_gates = 0;
int g_chains = 0;
bool g_chain_cancelled = false;
ExchangeWait* g_wait = nullptr;

} // namespace

ExchangeGate::ExchangeGate() { ++g_gates; }

ExchangeGate::~ExchangeGate() { --g_gates; }

ExchangeChain::ExchangeChain() { ++g_chains; }

ExchangeChain::~ExchangeChain() {
    if (--g_chains == 0) g_chain_cancelled = false;
}

bool exchange_running() { return g_wait != nullptr; }

void abort_exchange() {
    if (g_chains > 0) g_chain_cancelled = true;
    if (g_wait) g_wait->abort();
}

bool exchange_chain_cancelled() { return g_chain_cancelled; }

ExchangeWait::ExchangeWait(QNetworkReply* reply) : reply_(reply), outer_(g_wait) {
    g_wait = this;
    if (g_chain_cancelled) abort();
}

ExchangeWait::~ExchangeWait() { g_wait = outer_; }

QEventLoop::ProcessEventsFlags ExchangeWait::flags() const {
    return g_gates > 0 ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}

void ExchangeWait::abort() {
    if (aborted_ || reply_->isFinished()) return;
    aborted_ = true;
    reply_->abort();
}

} // namespace qurel::webservice
