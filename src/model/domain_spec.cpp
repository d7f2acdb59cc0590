/*
 * Builds domains out of Piece values, outside any namespace. Special number runs go through
 * numbers first and then change one field, so the range is set in a single place.
 */
#include "model/domain_spec.h"

Piece texts(std::initializer_list<const char*> items) {
    Piece p;
    p.texts = items;
    return p;
}

// The condition covers the whole piece, which here holds one text.
Piece text_if(When when, const char* item) {
    Piece p = texts({item});
    p.when = when;
    return p;
}

// The values are given in the order of NumberRun's fields, so reordering those would change their
// meaning.
Piece numbers(int first, int last, int step, const char* head) {
    Piece p;
    p.source = Source::Run;
    p.run = NumberRun{first, last, step, head, Digits::Decimal, false};
    return p;
}

Piece prefixed_numbers(int first, int last) {
    Piece p = numbers(first, last);
    p.run.use_prefix = true;
    return p;
}

Piece hex_numbers(int first, int last) {
    Piece p = numbers(first, last);
    p.run.digits = Digits::Hex;
    return p;
}

Piece letters(char first, char last, const char* head) {
    Piece p = numbers(first, last, 1, head);
    p.run.digits = Digits::Letter;
    return p;
}

Piece from(Source source) {
    Piece p;
    p.source = source;
    return p;
}

DomainCase for_models(std::initializer_list<int> models, std::vector<Piece> pieces) {
    return DomainCase{models, std::move(pieces), nullptr};
}

DomainCase otherwise(std::vector<Piece> pieces, const char* notice) {
    return DomainCase{{}, std::move(pieces), notice};
}

// Wraps the pieces in a single case without model codes, so no model is singled out.
Domain same_everywhere(std::initializer_list<const char*> keys, std::vector<Piece> pieces) {
    return Domain{keys, {otherwise(std::move(pieces))}};
}

Domain by_model(std::initializer_list<const char*> keys, std::vector<DomainCase> cases) {
    return Domain{keys, std::move(cases)};
}
