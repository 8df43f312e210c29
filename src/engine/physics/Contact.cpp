#include "engine/physics/Contact.h"

#include "engine/physics/Body.h"

namespace px {

void ContactList::iterator::skipGone() {
    while (i_ < items_->size()) {
        const Contact& c = (*items_)[i_];
        if (!c.self->isGone() && !c.other->isGone()) return;
        ++i_;
    }
}

std::size_t ContactList::size() const {
    std::size_t n = 0;
    for (auto it = begin(); it != end(); ++it) ++n;
    return n;
}

} // namespace px
