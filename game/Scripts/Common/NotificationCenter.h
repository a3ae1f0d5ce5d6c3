#pragma once
// The game's message bus: a part posts a subject (with or without a payload) and every part
// that subscribed to that subject on the same channel is called at once, in subscription order.
// It also keeps the last count posted per badge kind. One bus per run (Instance); it never owns
// its subscribers: subscribe when enabled, unsubscribe with an equal subscriber when disabled.
// Main thread only.
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/Scripts/Common/BadgeType.h"
#include "game/Scripts/Common/NotificationData.h"

class NotificationCenter {
public:
    // A subscriber is a (target object, method) pair; two are equal when both parts are. A
    // target that is an engine object and has been destroyed is skipped, never called.
    template <class Signature>
    class Subscriber {
    public:
        template <class T, class... Args>
        static Subscriber Of(T& target, void (T::*method)(Args...)) {
            static_assert(sizeof(method) <= sizeof(MethodKey), "member pointer too large");
            Subscriber subscriber;
            subscriber.target_ = &target;
            subscriber.methodType_ = std::type_index(typeid(method));
            std::memcpy(subscriber.method_.data(), &method, sizeof(method));
            subscriber.call_ = [&target, method](Args... args) {
                (target.*method)(std::forward<Args>(args)...);
            };
            if constexpr (std::is_base_of_v<engine::Object, T>) {
                subscriber.life_ = static_cast<const engine::Object&>(target).liveness();
            }
            return subscriber;
        }
        // A callable owned by `owner`, told apart from the owner's other callables by `tag`.
        static Subscriber Bind(const void* owner, int tag, std::function<Signature> call) {
            Subscriber subscriber;
            subscriber.target_ = owner;
            subscriber.methodType_ = std::type_index(typeid(int));
            std::memcpy(subscriber.method_.data(), &tag, sizeof(tag));
            subscriber.call_ = std::move(call);
            return subscriber;
        }

        bool operator==(const Subscriber& other) const {
            return target_ == other.target_ && methodType_ == other.methodType_ &&
                   method_ == other.method_;
        }
        bool alive() const { return !life_ || life_->alive; }
        template <class... Args>
        void operator()(Args&&... args) const {
            call_(std::forward<Args>(args)...);
        }

    private:
        using MethodKey = std::array<unsigned char, 16>;
        Subscriber() = default;
        const void* target_ = nullptr;
        std::type_index methodType_ = typeid(void);
        MethodKey method_{};
        std::function<Signature> call_;
        std::shared_ptr<const engine::detail::Liveness> life_;
    };

    using UpdateDelegator = Subscriber<void()>;
    using Delegator = Subscriber<void(const NotificationData&)>;
    using DelegatorBadge = Subscriber<void(int)>;

    static NotificationCenter& Instance();

    // No duplicate check: a subscriber added twice is called twice per post.
    void Add(const std::string& subject, UpdateDelegator subscriber);
    void Add(const std::string& subject, Delegator subscriber);
    // Removes the last entry equal to the subscriber; nothing when there is none.
    void Remove(const std::string& subject, const UpdateDelegator& subscriber);
    void Remove(const std::string& subject, const Delegator& subscriber);

    // Delivers now to the subscribers present when the post began. A subscriber that throws is
    // logged and the others are still called.
    void Post(const std::string& subject);
    void Post(const std::string& subject, const NotificationData& data);

    void AddBadge(BadgeType type, DelegatorBadge subscriber);
    void RemoveBadge(BadgeType type, const DelegatorBadge& subscriber);
    // The last count posted for the kind, 0 when none was.
    int GetBadgeData(BadgeType type) const;
    void PostBadge(BadgeType type, int count);

private:
    template <class S>
    using Lists = std::map<std::string, std::vector<S>, std::less<>>;

    Lists<UpdateDelegator> _delegateMap;
    Lists<Delegator> _maps;
    std::map<BadgeType, std::vector<DelegatorBadge>> _badges;
    std::map<BadgeType, int> _badgeData;
};
