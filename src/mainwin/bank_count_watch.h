// BankCountWatch: follows the filled rows of every bank's channel grid as the grid tells of
// its edits, and reports a bank whose count changed, so that its tree node can follow.
#pragma once

#include "core/namespaces.h"

#include <functional>
#include <memory>
#include <vector>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

class BankCountWatch {
public:
    // changed: the bank index and its new count of filled rows.
    explicit BankCountWatch(std::function<void(int, int)> changed);
    ~BankCountWatch();
    BankCountWatch(const BankCountWatch&) = delete;
    BankCountWatch& operator=(const BankCountWatch&) = delete;

    // Follows the document's channel grids as they are now (after the model's set-up).
    void watch(Document& doc);

private:
    class Bank;
    void stop();

    std::function<void(int, int)> changed_;
    Document* doc_ = nullptr;
    std::vector<std::unique_ptr<Bank>> banks_;
};

} // namespace qurel::mainwin
