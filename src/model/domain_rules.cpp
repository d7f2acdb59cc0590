/*
 * Builds the value domains from small parts. The group builders start from a default ItemGroup and
 * change only what differs, the case builders add model codes, and the domain builders add the
 * keys.
 */
#include "model/domain_rules.h"

namespace qurel::model {

// Only the pointers are stored, so the strings must outlive the group; literals do.
ItemGroup texts(std::initializer_list<const char*> items) {
    ItemGroup p;
    p.texts = items;
    return p;
}

ItemGroup text_if(When when, const char* item) {
    ItemGroup p = texts({item});
    p.when = when;
    return p;
}

ItemGroup numbers(int first, int last, int step, const char* head) {
    ItemGroup p;
    p.source = Source::Run;
    p.run = NumberRun{first, last, step, head, Digits::Decimal, false};
    return p;
}

ItemGroup prefixed_numbers(int first, int last) {
    ItemGroup p = numbers(first, last);
    p.run.use_prefix = true;
    return p;
}

ItemGroup hex_numbers(int first, int last) {
    ItemGroup p = numbers(first, last);
    p.run.digits = Digits::Hex;
    return p;
}

// The characters are kept as their codes: 'A' to 'C' becomes a run from 65 to 67.
ItemGroup letters(char first, char last, const char* head) {
    ItemGroup p = numbers(first, last, 1, head);
    p.run.digits = Digits::Letter;
    return p;
}

ItemGroup from(Source source) {
    ItemGroup p;
    p.source = source;
    return p;
}

DomainCase for_models(std::initializer_list<int> models, std::vector<ItemGroup> groups) {
    return DomainCase{models, std::move(groups), nullptr};
}

// The empty model list fits any model, so this case belongs last.
DomainCase otherwise(std::vector<ItemGroup> groups, const char* notice) {
    return DomainCase{{}, std::move(groups), notice};
}

Domain same_everywhere(std::initializer_list<const char*> keys, std::vector<ItemGroup> groups) {
    return Domain{keys, {otherwise(std::move(groups))}};
}

Domain by_model(std::initializer_list<const char*> keys, std::vector<DomainCase> cases) {
    return Domain{keys, std::move(cases)};
}

} // namespace qurel::model
