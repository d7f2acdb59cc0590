/*
 * Runs the caller's writes through run_writes, with a scope whose kind and start map tell a start,
 * a close and a command apart.
 */
#include "core/settings/writes.h"

#include "core/settings/store.h"

#include <utility>

namespace qurel::core {

namespace {

bool run(WriteScope::Kind kind, QHash<QString, QString>* start, const std::function<void()>& w) {
    WriteScope scope;
    scope.kind = kind;
    scope.start = start;
    return run_writes(scope, w);
}

} // namespace

SettingsWrites::SettingsWrites(Writes writes) : writes_(std::move(writes)) {}

SettingsWrites::~SettingsWrites() {
    if (start_) let_go_window_start(&*start_);
}

void SettingsWrites::hold() {
    QHash<QString, QString> start;
    run(WriteScope::Kind::Start, &start, writes_);
    // Moved first, since the pointer handed on below must outlive this call; the destructor lets
    // it go.
    start_ = std::move(start);
    hold_window_start(&*start_);
}

bool SettingsWrites::write() { return !start_ || run(WriteScope::Kind::Close, &*start_, writes_); }

bool settings_change(const std::function<void()>& writes) {
    return run(WriteScope::Kind::Command, nullptr, writes);
}

} // namespace qurel::core
