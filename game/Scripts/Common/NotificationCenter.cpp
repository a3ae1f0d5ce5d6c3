/*
 * Carries messages from posters to subscribers on three separate channels: plain subjects,
 * subjects with data, and badge counts. Posting runs the subscribers at once, in the order they
 * were added, before Post returns. Only the badge channel remembers its last value; a message on
 * the others is lost if nobody listens.
 */
#include "game/Scripts/Common/NotificationCenter.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace {

// Removes one entry, the latest equal one: taking A from A, B, A leaves A, B. An unknown
// subscriber changes nothing.
template <class S>
void RemoveLast(std::vector<S>& list, const S& subscriber) {
    const auto found = std::find(list.rbegin(), list.rend(), subscriber);
    if (found != list.rend()) {
        // A reverse iterator's base points one element further on, so it is advanced first to
        // erase the match itself.
        list.erase(std::next(found).base());
    }
}

// Walks a copy so that subscribing or unsubscribing during the post changes only later posts.
template <class S, class... Args>
void Deliver(std::vector<S> list, const Args&... args) {
    for (const S& subscriber : list) {
        // Tested just before each call, since an earlier subscriber in the same post may have
        // ended this one's life.
        if (!subscriber.alive()) {
            continue;
        }
        // Caught for each subscriber, so one that throws does not keep the message from the rest.
        try {
            subscriber(args...);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("Exception: ") + error.what());
        } catch (...) {
            engine::Log::Error("Exception: unknown exception in a bus subscriber");
        }
    }
}

}  // namespace

NotificationCenter& NotificationCenter::Instance() {
    // Lives to the end of the run: subscribers may unsubscribe during shutdown.
    static NotificationCenter* const instance = new NotificationCenter();
    return *instance;
}

// Duplicates are kept: a subscriber added twice is called twice per post and needs two removals.
void NotificationCenter::Add(const std::string& subject, UpdateDelegator subscriber) {
    _delegateMap[subject].push_back(std::move(subscriber));
}

void NotificationCenter::Add(const std::string& subject, Delegator subscriber) {
    _maps[subject].push_back(std::move(subscriber));
}

void NotificationCenter::Remove(const std::string& subject, const UpdateDelegator& subscriber) {
    if (const auto found = _delegateMap.find(subject); found != _delegateMap.end()) {
        RemoveLast(found->second, subscriber);
    }
}

void NotificationCenter::Remove(const std::string& subject, const Delegator& subscriber) {
    if (const auto found = _maps.find(subject); found != _maps.end()) {
        RemoveLast(found->second, subscriber);
    }
}

void NotificationCenter::Post(const std::string& subject) {
    if (const auto found = _delegateMap.find(subject); found != _delegateMap.end()) {
        Deliver(found->second);
    }
}

// Reaches only subscribers added with the data-taking form, even if the plain form uses the same
// subject.
void NotificationCenter::Post(const std::string& subject, const NotificationData& data) {
    if (const auto found = _maps.find(subject); found != _maps.end()) {
        Deliver(found->second, data);
    }
}

// Does not replay the current count; a late subscriber has to read it with GetBadgeData.
void NotificationCenter::AddBadge(BadgeType type, DelegatorBadge subscriber) {
    _badges[type].push_back(std::move(subscriber));
}

void NotificationCenter::RemoveBadge(BadgeType type, const DelegatorBadge& subscriber) {
    if (const auto found = _badges.find(type); found != _badges.end()) {
        RemoveLast(found->second, subscriber);
    }
}

int NotificationCenter::GetBadgeData(BadgeType type) const {
    const auto found = _badgeData.find(type);
    return found == _badgeData.end() ? 0 : found->second;
}

void NotificationCenter::PostBadge(BadgeType type, int count) {
    // Stored before delivery, so a subscriber that calls GetBadgeData gets the new count, and kept
    // even when nobody is subscribed.
    _badgeData[type] = count;
    if (const auto found = _badges.find(type); found != _badges.end()) {
        Deliver(found->second, count);
    }
}
