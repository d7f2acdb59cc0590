/*
 * Keeps the one model state of the run and turns column-table entries into captions.
 * resolve_caption() reads the caption variables at each call, so a changed caption shows at the
 * next lookup.
 */
#include "model/model_state.h"

#include "core/program_state.h"

#include <cstring>

namespace qurel::model {

namespace {
ModelState g_model;
}

ModelState& model_state() { return g_model; }

// A negative length counts as 0 and gives an empty text. The closing true makes Qt cut as well as
// pad: "12345" at length 3 becomes "123".
QString fixed_length_flags(const QString& value, int length) {
    return value.leftJustified(std::max(0, length), QLatin1Char(' '), true);
}

// tone_caption is not touched here and keeps its value.
void apply_caption_defaults() {
    g_model.alpha_caption = QStringLiteral("Alpha Tag");
    g_model.comments_caption = QStringLiteral("Comments");
    g_model.delay_caption = QStringLiteral("Delay");
    g_model.loutstring = QStringLiteral("LockOut");
    g_model.tab_flag = kTrue;
}

QString resolve_caption(const char* entry) {
    if (!entry) return QString();
    struct Ref {
        const char* name;
        QString ModelState::*caption;
    };
    static constexpr Ref kRefs[] = {
        {kAlphaCaptionRef, &ModelState::alpha_caption},
        {kToneCaptionRef, &ModelState::tone_caption},
        {kCommentsCaptionRef, &ModelState::comments_caption},
        {kDelayCaptionRef, &ModelState::delay_caption},
        {kLoutstringRef, &ModelState::loutstring},
    };
    // An entry that matches no reference name falls through and is taken as the caption itself.
    for (const Ref& ref : kRefs)
        if (std::strcmp(entry, ref.name) == 0) return g_model.*(ref.caption);
    return QString::fromLatin1(entry);
}

} // namespace qurel::model
