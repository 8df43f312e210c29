#pragma once
#include <cstddef>
#include <vector>

namespace px {

// Newest-first walk over a world's list of bodies or joints, kept in creation
// order. It skips what is gone, also what dies during the walk; what is made
// during the walk is not visited. The list only shrinks inside World::step.
template <class T>
class LiveRange {
public:
    class iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const std::vector<T*>* items, std::size_t left) : items_(items), left_(left) { skipGone(); }
        T* operator*() const { return (*items_)[left_ - 1]; }
        iterator& operator++() { --left_; skipGone(); return *this; }
        iterator operator++(int) { iterator t = *this; ++*this; return t; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.left_ == b.left_; }

    private:
        void skipGone() {
            // Only a step shrinks the list; should one run inside a walk,
            // the walk goes on from what is left rather than past its end.
            if (left_ > items_->size()) left_ = items_->size();
            while (left_ > 0 && (*items_)[left_ - 1]->isGone()) --left_;
        }
        const std::vector<T*>* items_ = nullptr;
        std::size_t left_ = 0;
    };

    explicit LiveRange(const std::vector<T*>& items) : items_(&items) {}
    iterator begin() const { return iterator(items_, items_->size()); }
    iterator end() const { return iterator(items_, 0); }

private:
    const std::vector<T*>* items_;
};

} // namespace px
