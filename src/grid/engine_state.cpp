/*
 * Holds the one EngineState that all callers of engine_state() share, with the functions that log
 * to it, forget a grid and convert the stripe colour.
 */
#include "grid/engine_state.h"

#include <QTime>

namespace qurel::grid {

static_assert(bgr_to_rgb(kStripeBgrDefault) == 0xDEF4FF, "red 222, green 244, blue 255");
static_assert(rgb_to_bgr(0xDEF4FF) == kStripeBgrDefault);

namespace {
EngineState g_engine;
}

EngineState& engine_state() { return g_engine; }

void log_guard(const QString& guard_text) {
    QStringList& log = g_engine.List5;
    log.append(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + guard_text);
    // Cuts from the front, so at 1001 lines the oldest one goes.
    if (log.size() > kGuardLogLimit) log.remove(0, log.size() - kGuardLogLimit);
}

void forget_grid(const Grid* grid) {
    if (grid && g_engine.cur_grid == grid) g_engine.cur_grid = nullptr;
}

void set_stripe_color_bgr(quint32 bgr) { g_engine.stripe_color = bgr_to_rgb(bgr); }

} // namespace qurel::grid
