#include "framework/session.h"

namespace natal::framework {

void Session::Destroy() noexcept {
    dead = true;
    if (page) {
        try {
            if (page->OnDestroy) page->OnDestroy();
        } catch (...) {
        }
        page.reset();
    }
    data.reset();
}

SessionTable::Room SessionTable::Reserve(const std::string& address, std::size_t per_address,
                                         std::size_t limit) {
    std::lock_guard lock(mutex_);
    auto count = per_address_.find(address);
    if (count != per_address_.end() && count->second >= per_address) return Room::AddressFull;
    if (sessions_.size() + reserved_ >= limit) return Room::TableFull;
    ++per_address_[address];
    ++reserved_;
    return Room::Granted;
}

void SessionTable::Release(const std::string& address) {
    auto count = per_address_.find(address);
    if (count == per_address_.end()) return;
    if (--count->second == 0) per_address_.erase(count);
}

void SessionTable::Cancel(const std::string& address) {
    std::lock_guard lock(mutex_);
    if (reserved_ > 0) --reserved_;
    Release(address);
}

bool SessionTable::Insert(std::shared_ptr<Session> session) {
    std::lock_guard lock(mutex_);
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
    Release(found->second->remote_addr);
    sessions_.erase(found);
}

std::size_t SessionTable::Size() const {
    std::lock_guard lock(mutex_);
    return sessions_.size();
}

std::size_t SessionTable::CountFor(const std::string& address) const {
    std::lock_guard lock(mutex_);
    auto count = per_address_.find(address);
    return count == per_address_.end() ? 0 : count->second;
}

std::vector<SessionTable::Taken> SessionTable::TakeIdle(
    SteadyTime now, std::chrono::steady_clock::duration timeout) {
    std::vector<Taken> taken;
    std::lock_guard lock(mutex_);
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        std::unique_lock busy(it->second->busy, std::try_to_lock);
        if (busy.owns_lock() && now - it->second->last_active >= timeout) {
            it->second->dead = true;
            Release(it->second->remote_addr);
            taken.push_back({it->second, std::move(busy)});
            it = sessions_.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

std::optional<SessionTable::Taken> SessionTable::TakeOldestUnposted() {
    std::lock_guard lock(mutex_);
    auto oldest = sessions_.end();
    std::unique_lock<std::mutex> oldest_busy;
    for (auto it = sessions_.begin(); it != sessions_.end(); ++it) {
        if (it->second->posted.load(std::memory_order_acquire)) continue;
        std::unique_lock busy(it->second->busy, std::try_to_lock);
        if (!busy.owns_lock() || it->second->posted.load(std::memory_order_acquire)) continue;
        if (oldest == sessions_.end() || it->second->last_active < oldest->second->last_active) {
            oldest = it;
            oldest_busy = std::move(busy);
        }
    }
    if (oldest == sessions_.end()) return std::nullopt;
    Taken taken{oldest->second, std::move(oldest_busy)};
    taken.session->dead = true;
    Release(taken.session->remote_addr);
    sessions_.erase(oldest);
    return taken;
}

std::vector<SessionTable::Taken> SessionTable::TakeAll() {
    std::unordered_map<std::string, std::shared_ptr<Session>> all;
    {
        std::lock_guard lock(mutex_);
        all.swap(sessions_);
        per_address_.clear();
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
