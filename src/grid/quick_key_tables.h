// The per-column quick-key rules: which key writes which value in a column, by caption.
#pragma once

#include "core/namespaces.h"
#include "core/program_state.h"

#include <QString>
#include <optional>
#include <vector>

namespace qurel::grid {

// What a rule needs besides its key: the model code and the capability flags.
struct RuleCondition {
    std::vector<int> models;    // empty: every model
    bool except_models = false; // the listed models are those the rule does not apply to
    std::vector<qint16 ProgramState::*> flags_set;   // each must be non-zero
    std::vector<qint16 ProgramState::*> flags_clear; // each must be zero

    bool holds(const ProgramState& s) const;
};

// One rule: any of the keys writes the value, when the condition holds and, for a rule
// with a `from` text, when the cell held exactly that text before the key.
struct KeyRule {
    std::vector<int> keys;
    QString value;
    RuleCondition when{};
    std::optional<QString> from{};

    bool matches(int key_code, const QString& cell_before, const ProgramState& s) const;
};

// True for the captions whose cells hold "On", "Off" or nothing (exact comparison); the
// model's lock-out caption counts as one too.
bool is_flag_column(const QString& caption);

// The rules of a column, tried in order (the value written last stays); null when the
// caption has no fixed-value quick keys.
const std::vector<KeyRule>* quick_key_rules(const QString& caption);

} // namespace qurel::grid
