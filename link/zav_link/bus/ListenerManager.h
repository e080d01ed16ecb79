#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace juce
{
/** A list of listener pointers that can be walked while listeners come and go.

    Entries keep insertion order; a pointer may be added twice (it is then called twice) and may
    be null (null entries are skipped). The list's lock is held only to read or change the list,
    never while a listener is called, so listeners may add, remove and walk from inside a call.

    Guarantees of a walk (`call` / `callReverse`):
    - a listener removed during the walk is not called afterwards, and no other entry is skipped
      or called twice because of the removal (walk positions are adjusted on removal);
    - `call` (oldest first) also calls entries appended during the walk; `callReverse` (newest
      first) does not;
    - `remove` and `clear` return only when no other thread is still inside a call to a removed
      listener, so a listener may be deleted right after it has removed itself. A listener must
      therefore never wait for the thread that removes it while it is being called.
*/
template <typename ListenerType>
class ListenerManager
{
public:
    ListenerManager() = default;
    ListenerManager (const ListenerManager&) = delete;
    ListenerManager& operator= (const ListenerManager&) = delete;

    ~ListenerManager() { clear(); }

    /** Appends the listener; no duplicate or null check. */
    void add (ListenerType* listener)
    {
        const std::lock_guard<std::mutex> sl (lock);
        entries.push_back (listener);
    }

    /** Appends the listener unless it is null or already present; returns true when appended. */
    bool addIfAbsent (ListenerType* listener)
    {
        if (listener == nullptr)
            return false;

        const std::lock_guard<std::mutex> sl (lock);
        if (std::find (entries.begin(), entries.end(), listener) != entries.end())
            return false;

        entries.push_back (listener);
        return true;
    }

    /** Removes every occurrence of the listener and waits until other threads have left it. */
    void remove (ListenerType* listener)
    {
        std::unique_lock<std::mutex> sl (lock);

        for (int i = (int) entries.size(); --i >= 0;)
            if (entries[(size_t) i] == listener)
                eraseAt (i);

        waitUntilNotCalledElsewhere (sl, [listener] (ListenerType* l) { return l == listener; });
    }

    /** Removes every entry and waits until other threads have left the calls in progress. */
    void clear()
    {
        std::unique_lock<std::mutex> sl (lock);

        while (! entries.empty())
            eraseAt ((int) entries.size() - 1);

        waitUntilNotCalledElsewhere (sl, [] (ListenerType*) { return true; });
    }

    int size() const
    {
        const std::lock_guard<std::mutex> sl (lock);
        return (int) entries.size();
    }

    bool contains (ListenerType* listener) const
    {
        const std::lock_guard<std::mutex> sl (lock);
        return std::find (entries.begin(), entries.end(), listener) != entries.end();
    }

    ListenerType* get (int index) const
    {
        const std::lock_guard<std::mutex> sl (lock);
        return index >= 0 && index < (int) entries.size() ? entries[(size_t) index] : nullptr;
    }

    /** Calls fn(listener) for every entry, oldest first. */
    template <typename Callback>
    void call (Callback&& fn)
    {
        walk (false, fn);
    }

    /** Calls fn(listener) for every entry, most recently added first. */
    template <typename Callback>
    void callReverse (Callback&& fn)
    {
        walk (true, fn);
    }

private:
    struct Walk
    {
        int next = 0;          // index of the entry to call next
        bool reverse = false;
    };

    struct InCall
    {
        ListenerType* listener;
        std::thread::id thread;
    };

    template <typename Callback>
    void walk (bool reverse, Callback& fn)
    {
        Walk w;
        w.reverse = reverse;

        {
            const std::lock_guard<std::mutex> sl (lock);
            w.next = reverse ? (int) entries.size() - 1 : 0;
            walks.push_back (&w);
        }

        const auto self = std::this_thread::get_id();

        for (;;)
        {
            ListenerType* listener = nullptr;

            {
                const std::lock_guard<std::mutex> sl (lock);

                if (w.next < 0 || w.next >= (int) entries.size())
                {
                    walks.erase (std::find (walks.begin(), walks.end(), &w));
                    return;
                }

                listener = entries[(size_t) w.next];
                w.next += reverse ? -1 : 1;

                if (listener == nullptr)
                    continue;

                inCalls.push_back ({ listener, self });
            }

            struct Leave
            {
                ListenerManager& owner;
                ListenerType* listener;
                std::thread::id thread;
                ~Leave() { owner.leaveCall (listener, thread); }
            } leave { *this, listener, self };

            fn (*listener);
        }
    }

    void leaveCall (ListenerType* listener, std::thread::id thread)
    {
        {
            const std::lock_guard<std::mutex> sl (lock);
            for (auto it = inCalls.begin(); it != inCalls.end(); ++it)
            {
                if (it->listener == listener && it->thread == thread)
                {
                    inCalls.erase (it);
                    break;
                }
            }
        }
        callEnded.notify_all();
    }

    // Called with the lock held.
    void eraseAt (int index)
    {
        entries.erase (entries.begin() + index);

        for (auto* w : walks)
        {
            if (w->reverse ? index <= w->next : index < w->next)
                --w->next;
        }
    }

    template <typename Predicate>
    void waitUntilNotCalledElsewhere (std::unique_lock<std::mutex>& sl, Predicate matches)
    {
        const auto self = std::this_thread::get_id();

        callEnded.wait (sl, [&]
        {
            for (auto& c : inCalls)
                if (c.thread != self && matches (c.listener))
                    return false;
            return true;
        });
    }

    mutable std::mutex lock;
    std::condition_variable callEnded;
    std::vector<ListenerType*> entries;
    std::vector<Walk*> walks;
    std::vector<InCall> inCalls;
};
} // namespace juce
