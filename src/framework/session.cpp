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

bool SessionTable::Insert(std::shared_ptr<Session> session) {
    std::lock_guard lock(mutex_);
    return sessions_.emplace(session->id, std::move(session)).second;
}

std::shared_ptr<Session> SessionTable::Find(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : found->second;
}

void SessionTable::Erase(const std::string& id) {
    std::lock_guard lock(mutex_);
    sessions_.erase(id);
}

std::size_t SessionTable::Size() const {
    std::lock_guard lock(mutex_);
    return sessions_.size();
}

std::vector<SessionTable::Taken> SessionTable::TakeIdle(SteadyTime now,
                                                        std::chrono::steady_clock::duration timeout) {
    std::vector<Taken> taken;
    std::lock_guard lock(mutex_);
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        std::unique_lock busy(it->second->busy, std::try_to_lock);
        if (busy.owns_lock() && now - it->second->last_active >= timeout) {
            it->second->dead = true;
            taken.push_back({it->second, std::move(busy)});
            it = sessions_.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

std::vector<SessionTable::Taken> SessionTable::TakeAll() {
    std::unordered_map<std::string, std::shared_ptr<Session>> all;
    {
        std::lock_guard lock(mutex_);
        all.swap(sessions_);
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
