#include "webservice/secret_mask.h"

#include "webservice/text_readings.h"

#include <QVarLengthArray>
#include <algorithm>
#include <queue>
#include <vector>

namespace qurel::webservice {

namespace {

bool is_blank(char32_t c) { return QChar::isSpace(c); }
bool is_line_break(char32_t c) { return c == U'\r' || c == U'\n'; }

// The text without its format characters (soft hyphens, zero-width and direction marks, the
// byte-order mark ...): unseen, they would otherwise hide a secret they stand inside.
QString without_format_characters(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        const char32_t c =
            pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        if (QChar::category(c) != QChar::Other_Format) out += QStringView(text).sliced(at, width);
        at += width;
    }
    return out;
}

// One step of a secret: a character (case-folded), or a run of blanks of any length.
struct Token {
    char32_t c = 0;
    bool blanks = false;
};

// The secret's steps; blanks at either end are left out, as folding trims them.
QList<Token> tokens_of(const QString& secret) {
    QList<Token> tokens;
    const QList<uint> chars = secret.trimmed().toUcs4();
    for (const uint c : chars) {
        if (!is_blank(c))
            tokens.append({QChar::toCaseFolded(char32_t(c)), false});
        else if (tokens.isEmpty() || !tokens.last().blanks)
            tokens.append({0, true});
    }
    return tokens;
}

// A state of the matcher: the secret's next step, and whether a run of blanks has begun.
struct State {
    const Token* token;
    qsizetype next; // the state after the step; kAccept when the secret is complete
    bool in_run;    // a run of blanks has begun: more blanks, or the next step
    bool first;     // the secret's first step: nothing read yet
};
constexpr qsizetype kAccept = -1;

// A state reached at a position, by a match that started at `start`.
struct Arrival {
    qsizetype at;
    qsizetype state;
    qsizetype start;
    bool operator>(const Arrival& o) const { return at > o.at; }
};

// Reads the text once from left to right and follows every way each secret can be read in
// it (a Thompson simulation): each position is read once, each state is kept once a position
// with the earliest start, so the time grows with the text times the secrets' length and
// never gives up. Markup and line breaks inside a secret are read over.
class Matcher {
public:
    explicit Matcher(const QList<QList<Token>>& secrets) {
        for (const QList<Token>& tokens : secrets) {
            firsts_.append(states_.size());
            const qsizetype base = states_.size();
            for (qsizetype k = 0; k < tokens.size(); ++k) {
                const qsizetype next = k + 1 < tokens.size() ? base + 2 * (k + 1) : kAccept;
                states_.push_back({&tokens[k], next, false, k == 0});
                states_.push_back({&tokens[k], next, true, false});
            }
        }
        best_.assign(states_.size(), -1);
    }

    // The stretches [start, end) that read as a secret, joined where they overlap.
    QList<std::pair<qsizetype, qsizetype>> spans(QStringView text) {
        TextReader reader(text);
        Readings readings;
        for (qsizetype at = 0; at < text.size(); ++at) {
            std::swap(now_, next_);
            next_.clear();
            const bool awaited = !now_.empty() || (!later_.empty() && later_.top().at == at);
            if (!awaited && !may_start(text[at])) continue;
            for (const qsizetype s : firsts_)
                arrive(s, at, at);
            for (const Arrival& a : now_)
                arrive(a.state, a.start, at);
            while (!later_.empty() && later_.top().at == at) {
                arrive(later_.top().state, later_.top().start, at);
                later_.pop();
            }
            readings.clear();
            reader.read(at, readings);
            const qsizetype markup_end =
                active_.size() > firsts_.size() ? reader.markup_end(at) : -1;
            for (const qsizetype s : active_) {
                step(s, best_[s], at, readings, markup_end);
                best_[s] = -1;
            }
            active_.clear();
        }
        return joined();
    }

private:
    // Whether a secret may start at a character: its first character as written, or a
    // reference or percent form of one (a secret never starts with a blank).
    bool may_start(QChar c) const {
        if (c == u'&' || c == u'%' || c.isSurrogate()) return true;
        const char32_t folded = QChar::toCaseFolded(char32_t(c.unicode()));
        for (const qsizetype s : firsts_)
            if (states_[s].token->c == folded) return true;
        return false;
    }

    void arrive(qsizetype s, qsizetype start, qsizetype at) {
        if (s == kAccept) {
            found_.push_back({start, at});
            return;
        }
        if (best_[s] < 0)
            active_.append(s);
        else if (best_[s] <= start)
            return;
        best_[s] = start;
        if (states_[s].in_run) arrive(states_[s].next, start, at); // the run may end here
    }

    // A step read from `at` up to `end`, past it.
    void go(qsizetype s, qsizetype start, qsizetype at, qsizetype end) {
        if (s == kAccept)
            found_.push_back({start, end});
        else if (end == at + 1)
            next_.push_back({end, s, start});
        else
            later_.push({end, s, start});
    }

    // markup_end: where markup at `at` ends (-1 for none), for the states inside a secret.
    void step(qsizetype s, qsizetype start, qsizetype at, const Readings& readings,
              qsizetype markup_end) {
        const State& state = states_[s];
        for (const Reading& r : readings) {
            if (state.token->blanks ? is_blank(r.c) : r.c == state.token->c)
                go(state.token->blanks ? (state.in_run ? s : s + 1) : state.next, start, at, r.end);
            if (!state.first && is_line_break(r.c)) go(s, start, at, r.end);
        }
        if (!state.first && markup_end > at) go(s, start, at, markup_end);
    }

    QList<std::pair<qsizetype, qsizetype>> joined() {
        std::sort(found_.begin(), found_.end());
        QList<std::pair<qsizetype, qsizetype>> out;
        for (const auto& span : found_) {
            if (!out.isEmpty() && span.first < out.last().second)
                out.last().second = qMax(out.last().second, span.second);
            else
                out.append(span);
        }
        return out;
    }

    std::vector<State> states_;
    QList<qsizetype> firsts_;
    std::vector<qsizetype> best_; // per state: the earliest start at this position, or -1
    QVarLengthArray<qsizetype, 16> active_;
    std::vector<Arrival> now_;  // arrivals at the position being read
    std::vector<Arrival> next_; // at the next position (most steps read one character)
    std::priority_queue<Arrival, std::vector<Arrival>, std::greater<>> later_; // further on
    std::vector<std::pair<qsizetype, qsizetype>> found_;
};

} // namespace

QString mask_secrets(const QString& text, const QStringList& secrets) {
    QString out = without_format_characters(text);
    QList<QList<Token>> readable;
    for (const QString& written : secrets) {
        const QString secret = without_format_characters(written);
        if (secret.isEmpty()) continue;
        if (secret.trimmed().isEmpty()) // blanks alone would match everywhere
            out.replace(secret, QLatin1String(kSecretMask));
        else
            readable.append(tokens_of(secret));
    }
    if (readable.isEmpty()) return out;
    const auto spans = Matcher(readable).spans(out);
    QString masked;
    qsizetype from = 0;
    for (const auto& [start, end] : spans) {
        masked += QStringView(out).sliced(from, start - from);
        masked += QLatin1String(kSecretMask);
        from = end;
    }
    masked += QStringView(out).sliced(from);
    return masked;
}

} // namespace qurel::webservice
