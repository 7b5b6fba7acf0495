#pragma once
// A table of callbacks by id, walked safely: a call runs the handlers present when it began
// that are still present when their turn comes, so a handler may add or remove handlers,
// itself included, and the walk stops as soon as its owner has gone.
#include <functional>
#include <map>
#include <vector>

namespace Platform {

template <class... Args>
class HandlerTable {
public:
    void add(int id, std::function<void(Args...)> fn) { handlers.emplace(id, std::move(fn)); }
    bool remove(int id) { return handlers.erase(id) > 0; }
    void clear() { handlers.clear(); }
    bool empty() const { return handlers.empty(); }

    // ownerAlive() is asked before each handler; false ends the walk.
    template <class Alive>
    void call(const Alive &ownerAlive, const Args &...args)
    {
        std::vector<int> ids;
        ids.reserve(handlers.size());
        for (const auto &entry : handlers)
            ids.push_back(entry.first);
        for (int id : ids) {
            if (!ownerAlive())
                return;
            const auto it = handlers.find(id);
            if (it == handlers.end() || !it->second)
                continue;
            auto fn = it->second; // the handler may remove itself while it runs
            fn(args...);
        }
    }
    void call(const Args &...args)
    {
        call([] { return true; }, args...);
    }

private:
    std::map<int, std::function<void(Args...)>> handlers;
};

} // namespace Platform
