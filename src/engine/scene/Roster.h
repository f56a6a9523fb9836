#pragma once

#include <cstddef>
#include <vector>

namespace lirrow {

/// A member's place in a `Roster`. The member keeps it.
struct Seat {
    int index = -1;
    bool taken() const { return index >= 0; }
};

/// Members in the order in which they joined. They may join and leave while it is being walked.
template <class T>
class Roster {
public:
    void join(T& member, Seat& seat) {
        if (seat.taken()) return;
        if (gaps_ > 64 && gaps_ * 2 > entries_.size()) closeGaps();
        seat.index = static_cast<int>(entries_.size());
        entries_.push_back({&member, &seat});
    }

    void leave(Seat& seat) {
        if (!seat.taken()) return;
        entries_[seat.index] = {};
        seat.index = -1;
        ++gaps_;
    }

    /// Those who join meanwhile are not visited.
    template <class Visit>
    void forEach(Visit&& visit) {
        if (gaps_ * 4 > entries_.size()) closeGaps();
        const Walk walk{++walkers_};
        for (std::size_t i = 0, end = entries_.size(); i < end; ++i) {
            if (T* member = entries_[i].member) visit(*member);
        }
    }

    /// The first member that passes the test, or null.
    template <class Test>
    T* first(Test&& test) const {
        for (const Entry& entry : entries_) {
            if (entry.member && test(*entry.member)) return entry.member;
        }
        return nullptr;
    }

    std::size_t size() const { return entries_.size() - gaps_; }

private:
    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };
    struct Walk {
        int& walkers;
        ~Walk() { --walkers; }
    };

    void closeGaps() {
        if (walkers_ > 0) return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].seat->index = static_cast<int>(i);
        gaps_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t gaps_ = 0;
    int walkers_ = 0;
};

}  // namespace lirrow
