#pragma once
#include <utility>
#include <vector>

namespace px {

// Lists lent out for one walk and taken back with their capacity, so a walk
// that runs every frame allocates nothing once its lists have grown. A walk
// started from inside another (a frame script that starts clips itself)
// simply borrows a second list.
template <class T>
class ScratchLists {
public:
    class Loan {
    public:
        explicit Loan(ScratchLists& owner) : owner_(owner), list_(owner.take()) {}
        ~Loan() { owner_.giveBack(std::move(list_)); }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        std::vector<T>& operator*() { return list_; }
        std::vector<T>* operator->() { return &list_; }

    private:
        ScratchLists& owner_;
        std::vector<T> list_;
    };

    Loan borrow() { return Loan(*this); }

private:
    std::vector<T> take() {
        if (spare_.empty()) return {};
        std::vector<T> list = std::move(spare_.back());
        spare_.pop_back();
        return list;
    }
    void giveBack(std::vector<T> list) {
        list.clear();
        spare_.push_back(std::move(list));
    }

    std::vector<std::vector<T>> spare_;
};

} // namespace px
