#include "mainwin/bank_count_watch.h"

#include "document/document.h"
#include "grid/grid.h"

#include <algorithm>

namespace qurel::mainwin {

namespace {

constexpr int kCountedColumn = 1; // a row counts as filled when it has a frequency

} // namespace

// One bank's grid: which rows are filled, updated over the rows an edit touched only.
class BankCountWatch::Bank final : public GridObserver {
public:
    Bank(BankCountWatch& owner, Grid& grid, int bank) : owner_(owner), grid_(grid), bank_(bank) {
        recount();
        grid_.add_observer(this);
    }
    // Stops listening, only to a grid the document still holds: one its model set-up
    // dropped is gone.
    void leave(Document* doc) {
        if (doc && doc->convgrid(bank_) == &grid_) grid_.remove_observer(this);
    }

    void grid_cells_changed(int top, int left, int bottom, int right) override {
        if (left > kCountedColumn || right < kCountedColumn) return;
        if (int(filled_.size()) != grid_.rows()) {
            grid_reset();
            return;
        }
        const int before = count_;
        for (int r = std::max(top, 1); r <= bottom && r < grid_.rows(); ++r)
            mark(r, !grid_.text(r, kCountedColumn).isEmpty());
        tell_if_changed(before);
    }
    void grid_reset() override {
        const int before = count_;
        recount();
        tell_if_changed(before);
    }

private:
    void mark(int row, bool filled) {
        if (filled_[size_t(row)] == filled) return;
        filled_[size_t(row)] = filled;
        count_ += filled ? 1 : -1;
    }
    void recount() {
        filled_.assign(size_t(std::max(grid_.rows(), 0)), false);
        count_ = 0;
        for (int r = 1; r < grid_.rows(); ++r)
            mark(r, !grid_.text(r, kCountedColumn).isEmpty());
    }
    void tell_if_changed(int before) {
        if (count_ != before && owner_.changed_) owner_.changed_(bank_, count_);
    }

    BankCountWatch& owner_;
    Grid& grid_;
    int bank_;
    std::vector<bool> filled_;
    int count_ = 0;
};

BankCountWatch::BankCountWatch(std::function<void(int, int)> changed)
    : changed_(std::move(changed)) {}

BankCountWatch::~BankCountWatch() { stop(); }

void BankCountWatch::stop() {
    for (const auto& b : banks_)
        b->leave(doc_);
    banks_.clear();
}

void BankCountWatch::watch(Document& doc) {
    stop();
    doc_ = &doc;
    for (int b = 0; b < doc.bank_grid_count(); ++b)
        if (Grid* g = doc.convgrid(b)) banks_.push_back(std::make_unique<Bank>(*this, *g, b));
}

} // namespace qurel::mainwin
