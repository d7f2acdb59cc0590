#include "webservice/exchange_gate.h"

#include "core/waits.h"

#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace qurel::webservice {

namespace {

int g_gates = 0;
// Broken off by abort_exchange(): every chain, until the outermost one ends.
bool g_all_cancelled = false;
std::function<void(bool)> g_input_hold_hook;

QEventLoop::ProcessEventsFlags loop_flags() {
    return g_gates > 0 ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}

struct PutOff {
    QPointer<QObject> owner;
    std::function<void()> again;
};
QList<PutOff> g_put_off;
QList<PutOff> g_after_waits; // run from the event loop once no wait runs

// Whether o is window or one of its objects.
bool part_of(const QObject* o, const QObject* window) {
    for (; o; o = o->parent())
        if (o == window) return true;
    return false;
}

} // namespace

// The running waits, innermost first, and what is asked of them.
struct Waits {
    static inline ExchangeChain* chain = nullptr;
    static inline ExchangeWait* wait = nullptr;
    static inline int local = 0;

    static bool any() { return chain || wait || local > 0; }
    // Whether a wait runs its loop (or a run of local waits goes on): input is held.
    static bool holding() { return wait || local > 0; }
    static bool innermost_cancelled() { return chain && chain->cancelled_; }

    static QList<const QObject*> waiting_owners() {
        QList<const QObject*> owners;
        for (const ExchangeWait* w = wait; w; w = w->outer_)
            if (w->chain_) owners << w->chain_->owner_;
        if (local > 0 && chain) owners << chain->owner_; // its run waits in a local wait
        return owners;
    }

    // Whether a chain of owner runs (every exchange of owner waits inside one).
    static bool any_of(const QObject* owner) {
        for (const ExchangeChain* c = chain; c; c = c->outer_)
            if (part_of(c->owner_, owner)) return true;
        return false;
    }

    // A failed call counts for the innermost chain and the chains of its window around it.
    static void note_failure(const QString& why) {
        const ExchangeChain* innermost = chain;
        for (ExchangeChain* c = chain; c; c = c->outer_) {
            if (!part_of(c->owner_, innermost->owner_) && !part_of(innermost->owner_, c->owner_))
                continue; // another window's run
            ++c->failures_;
            c->last_failure_ = why;
        }
    }

    // Breaks off the chains and waiting exchanges of owner, or all of them (nullptr).
    static void break_off(const QObject* owner) {
        for (ExchangeChain* c = chain; c; c = c->outer_)
            if (!owner || part_of(c->owner_, owner)) c->cancelled_ = true;
        for (ExchangeWait* w = wait; w; w = w->outer_)
            if (!owner || (w->chain_ && part_of(w->chain_->owner_, owner))) w->abort();
        wake_waits(); // a pause of a broken-off run ends too
    }

    // Runs what was put off once the last wait has ended; what waits its turn goes to the
    // event loop, so that it never runs inside the handler whose wait just ended.
    static void run_put_off() {
        if (any()) return;
        const QList<PutOff> due = std::exchange(g_put_off, {});
        for (const PutOff& p : due)
            if (p.owner) p.again();
        if (any()) return;
        const QList<PutOff> turns = std::exchange(g_after_waits, {});
        for (const PutOff& p : turns)
            if (p.owner) QMetaObject::invokeMethod(p.owner.data(), p.again, Qt::QueuedConnection);
    }
};

namespace {

// A change of the running waits, for its scope: tells the hook where it starts or ends the hold.
struct HoldChange {
    const bool before = Waits::holding();
    ~HoldChange() {
        if (Waits::holding() != before && g_input_hold_hook) g_input_hold_hook(!before);
    }
};

} // namespace

ExchangeGate::ExchangeGate() { ++g_gates; }

ExchangeGate::~ExchangeGate() { --g_gates; }

ExchangeChain::ExchangeChain(const QObject* owner) : owner_(owner), outer_(Waits::chain) {
    for (const ExchangeChain* c = outer_; c && !cancelled_; c = c->outer_)
        cancelled_ = c->cancelled_ && (part_of(owner_, c->owner_) || part_of(c->owner_, owner_));
    Waits::chain = this;
}

ExchangeChain::~ExchangeChain() {
    Waits::chain = outer_;
    if (!Waits::chain) g_all_cancelled = false;
    Waits::run_put_off();
}

LocalWait::LocalWait() {
    const HoldChange change;
    ++Waits::local;
}

LocalWait::~LocalWait() {
    {
        const HoldChange change;
        --Waits::local;
    }
    Waits::run_put_off();
}

QEventLoop::ProcessEventsFlags LocalWait::flags() const { return loop_flags(); }

bool input_held() { return Waits::holding(); }

void set_input_hold_hook(std::function<void(bool held)> hook) {
    g_input_hold_hook = std::move(hook);
}

bool exchange_running() { return Waits::wait != nullptr; }

QList<const QObject*> waiting_owners() { return Waits::waiting_owners(); }

void abort_exchange_of(const QObject* owner) {
    if (owner) Waits::break_off(owner);
}

void abort_exchange() {
    if (Waits::chain) g_all_cancelled = true;
    Waits::break_off(nullptr);
}

bool exchange_chain_cancelled() { return g_all_cancelled || Waits::innermost_cancelled(); }

bool exchange_chain_running() { return Waits::chain != nullptr; }

bool any_wait_running() { return Waits::any(); }

void after_waits(QObject* context, std::function<void()> then) {
    if (Waits::any())
        g_after_waits.append(PutOff{context, std::move(then)});
    else
        QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
}

void note_call_failure(const QString& why) { Waits::note_failure(why); }

QString chain_last_failure() { return Waits::chain ? Waits::chain->last_failure() : QString(); }

CloseWaits put_off_until_waits_end(QObject* owner, std::function<void()> again, BreakOff which) {
    if (!Waits::any()) return CloseWaits::Nothing;
    const bool every = which == BreakOff::EveryCall;
    const bool own = every || Waits::any_of(owner);
    if (every)
        abort_exchange();
    else
        Waits::break_off(owner);
    if (std::none_of(g_put_off.cbegin(), g_put_off.cend(),
                     [owner](const PutOff& p) { return p.owner == owner; }))
        g_put_off.append(PutOff{owner, std::move(again)});
    return own ? CloseWaits::OwnCalls : CloseWaits::OtherWaits;
}

ExchangeWait::ExchangeWait(QNetworkReply* reply)
    : reply_(reply), outer_(Waits::wait), chain_(Waits::chain) {
    {
        const HoldChange change;
        Waits::wait = this;
    }
    if (exchange_chain_cancelled()) abort();
}

ExchangeWait::~ExchangeWait() {
    {
        const HoldChange change;
        Waits::wait = outer_;
    }
    Waits::run_put_off();
}

QEventLoop::ProcessEventsFlags ExchangeWait::flags() const { return loop_flags(); }

void ExchangeWait::abort() {
    if (aborted_ || reply_->isFinished()) return;
    aborted_ = true;
    reply_->abort();
}

} // namespace qurel::webservice
