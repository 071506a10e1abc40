/*
 * Keeps the live sessions by id, with counts per address and per group that also include reserved
 * places. A place is taken by Reserve and then either filled by Insert or given back by Cancel;
 * the counts fall again when a session leaves the table. mutex_ guards the table, each session's
 * busy lock guards its contents, and code holding mutex_ only tries busy and never waits for it.
 * The Take methods hand sessions out already marked dead and locked, so the caller can destroy
 * them outside the table.
 */
#include "framework/session.h"

#include <algorithm>

namespace natal::framework {
namespace {

// An entry is erased at zero, so the maps do not grow with every address ever seen. A missing key
// is ignored, as happens when a place is cancelled after TakeAll cleared the counts.
void Decrement(std::unordered_map<std::string, std::size_t>& counts, const std::string& key) {
    auto count = counts.find(key);
    if (count == counts.end()) return;
    if (--count->second == 0) counts.erase(count);
}

std::size_t CountIn(const std::unordered_map<std::string, std::size_t>& counts,
                    const std::string& key) {
    auto count = counts.find(key);
    return count == counts.end() ? 0 : count->second;
}

}  // namespace

void Session::Destroy() noexcept {
    dead = true;
    if (page) {
        // Only the event is inside the try, so the page and the data are freed even when it
        // throws; an exception leaving this noexcept method would end the process.
        try {
            if (page->OnDestroy) page->OnDestroy();
        } catch (...) {
        }
        page.reset();
    }
    data.reset();
}

SessionTable::Room SessionTable::Reserve(const std::string& address, const std::string& group,
                                         std::size_t per_address, std::size_t limit) {
    std::lock_guard lock(mutex_);
    if (CountIn(per_address_, address) >= per_address) return Room::AddressFull;
    // Reserved places count as taken: with limit 10, 8 live sessions and 2 reservations refuse the
    // next one. Otherwise several visitors could pass this test before any of them inserts.
    if (sessions_.size() + reserved_ >= limit) return Room::TableFull;
    ++per_address_[address];
    ++per_group_[group];
    ++reserved_;
    return Room::Granted;
}

void SessionTable::Release(const Session& session) {
    Decrement(per_address_, session.remote_addr);
    Decrement(per_group_, session.group);
}

void SessionTable::Cancel(const std::string& address, const std::string& group) {
    std::lock_guard lock(mutex_);
    if (reserved_ > 0) --reserved_;
    Decrement(per_address_, address);
    Decrement(per_group_, group);
}

bool SessionTable::Insert(std::shared_ptr<Session> session) {
    std::lock_guard lock(mutex_);
    // The address and group counts were already raised by Reserve, so only the reservation is
    // turned into a live session here. On a taken id nothing changes.
    if (!sessions_.emplace(session->id, session).second) return false;
    if (reserved_ > 0) --reserved_;
    return true;
}

std::shared_ptr<Session> SessionTable::Find(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : found->second;
}

void SessionTable::Erase(const std::string& id) {
    std::lock_guard lock(mutex_);
    auto found = sessions_.find(id);
    if (found == sessions_.end()) return;
    // Release reads the address and group from the session, so it comes before the erase, which
    // may drop the last owner.
    Release(*found->second);
    sessions_.erase(found);
}

std::size_t SessionTable::Size() const {
    std::lock_guard lock(mutex_);
    return sessions_.size();
}

std::size_t SessionTable::CountFor(const std::string& address) const {
    std::lock_guard lock(mutex_);
    return CountIn(per_address_, address);
}

std::size_t SessionTable::CountForGroup(const std::string& group) const {
    std::lock_guard lock(mutex_);
    return CountIn(per_group_, group);
}

// Takes over a busy lock the caller already holds. The session pointer is copied before the erase,
// so the locked mutex outlives the table entry.
SessionTable::Taken SessionTable::Remove(
    std::unordered_map<std::string, std::shared_ptr<Session>>::iterator at,
    std::unique_lock<std::mutex> busy) {
    Taken taken{at->second, std::move(busy)};
    taken.session->dead = true;
    Release(*taken.session);
    sessions_.erase(at);
    return taken;
}

std::vector<SessionTable::Taken> SessionTable::TakeIdle(
    SteadyTime now, std::chrono::steady_clock::duration timeout) {
    std::vector<Taken> taken;
    std::lock_guard lock(mutex_);
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        // Remove erases the entry at it, which invalidates that iterator but no other, so the next
        // one is fetched first.
        auto next = std::next(it);
        std::unique_lock busy(it->second->busy, std::try_to_lock);
        // last_active may be read only once busy is owned, hence the order of the two tests.
        if (busy.owns_lock() && now - it->second->last_active >= timeout)
            taken.push_back(Remove(it, std::move(busy)));
        it = next;
    }
    return taken;
}

std::optional<SessionTable::Taken> SessionTable::TakeOldestUnpostedOf(const std::string& address) {
    std::lock_guard lock(mutex_);
    auto oldest = sessions_.end();
    std::unique_lock<std::mutex> oldest_busy;
    for (auto it = sessions_.begin(); it != sessions_.end(); ++it) {
        const Session& session = *it->second;
        if (session.remote_addr != address || session.posted.load(std::memory_order_acquire))
            continue;
        std::unique_lock busy(it->second->busy, std::try_to_lock);
        // posted is read again under busy, because a post may have arrived between the first look
        // and the lock.
        if (!busy.owns_lock() || session.posted.load(std::memory_order_acquire)) continue;
        if (oldest == sessions_.end() || session.last_active < oldest->second->last_active) {
            oldest = it;
            // The assignment unlocks the previous candidate. The current one stays locked, so its
            // last_active can be compared and no request can start on it.
            oldest_busy = std::move(busy);
        }
    }
    if (oldest == sessions_.end()) return std::nullopt;
    return Remove(oldest, std::move(oldest_busy));
}

std::optional<SessionTable::Taken> SessionTable::TakeForGroup(const std::string& group) {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::size_t, std::string>> groups;
    groups.reserve(per_group_.size());
    for (const auto& [name, count] : per_group_) groups.emplace_back(count, name);
    // Largest count first. Counts include reservations, so a group may have no session to give,
    // and the loop then goes on to the next group.
    std::sort(groups.begin(), groups.end(), std::greater<>());
    const std::size_t own = CountIn(per_group_, group);
    for (const auto& [count, name] : groups) {
        // With own = 1, a group of 3 may lose a posted session (3 > 2), but a group of 2 may not
        // (2 > 2 is false).
        const bool posted_too = count > own + 1;
        // The best candidate of the group: never posted before posted, then idle longest.
        auto best = sessions_.end();
        bool best_posted = true;
        std::unique_lock<std::mutex> best_busy;
        for (auto it = sessions_.begin(); it != sessions_.end(); ++it) {
            const Session& session = *it->second;
            if (session.group != name) continue;
            bool posted = session.posted.load(std::memory_order_acquire);
            // Skips a session that cannot win before trying its lock.
            if (posted && (!posted_too || (best != sessions_.end() && !best_posted))) continue;
            std::unique_lock busy(it->second->busy, std::try_to_lock);
            if (!busy.owns_lock()) continue;
            // Stable now: a post marks the session under its busy lock.
            posted = session.posted.load(std::memory_order_acquire);
            if (posted && !posted_too) continue;
            bool better =
                best == sessions_.end() || (best_posted && !posted) ||
                (best_posted == posted && session.last_active < best->second->last_active);
            if (better) {
                best = it;
                best_posted = posted;
                best_busy = std::move(busy);
            }
        }
        if (best != sessions_.end()) return Remove(best, std::move(best_busy));
    }
    return std::nullopt;
}

std::vector<SessionTable::Taken> SessionTable::TakeAll() {
    std::unordered_map<std::string, std::shared_ptr<Session>> all;
    {
        std::lock_guard lock(mutex_);
        // The table is emptied under mutex_, but the waiting for busy happens after it is
        // released, so a request still using its session can call the table and finish.
        all.swap(sessions_);
        per_address_.clear();
        per_group_.clear();
        reserved_ = 0;
    }
    std::vector<Taken> taken;
    for (auto& [id, session] : all) {
        std::unique_lock busy(session->busy);
        session->dead = true;
        taken.push_back({session, std::move(busy)});
    }
    return taken;
}

}  // namespace natal::framework
