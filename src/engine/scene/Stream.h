#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/Timers.h"

namespace pyre {

/// What `Stream::Timeout` fails with.
class TimeoutError : public GameError {
 public:
  TimeoutError() : GameError("the operation timed out") {}
};

/// One listener's hold on a stream. Dropping the handle leaves it listening.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(Life life) : owner(std::move(life)), ended(std::make_shared<bool>(false)) {}

  bool IsOver() const { return !ended || *ended || owner.IsOver(); }
  void Dispose() const {
    if (ended) *ended = true;
  }
  const Life& OwnerLife() const { return owner; }

 private:
  Life owner;
  std::shared_ptr<bool> ended;
};

/// The receiving end of a stream. It takes any number of values and then one error or completion; after that, or once
/// the subscription is over, it ignores everything.
template <class T>
struct Observer {
  void Next(const T& value) const {
    if (!subscription.IsOver() && onNext) onNext(value);
  }
  void Fail(std::exception_ptr error) const {
    if (!subscription.IsOver()) onError(error);
  }
  void Complete() const {
    if (!subscription.IsOver()) onCompleted();
  }

  Subscription subscription;
  std::function<void(const T&)> onNext;
  std::function<void(std::exception_ptr)> onError;
  Action onCompleted;
};

/// Values that arrive over time, such as a server's replies. Nothing happens until somebody subscribes.
template <class T = std::monostate>
class Stream {
 public:
  using OnNext = std::function<void(const T&)>;
  using OnError = std::function<void(std::exception_ptr)>;

  /// `source` runs once for each subscriber, and may keep the observer to call it later.
  explicit Stream(std::function<void(Observer<T>)> source) : start(std::move(source)) {}

  static Stream Just(T value) {
    return Stream([value](Observer<T> observer) {
      observer.Next(value);
      observer.Complete();
    });
  }

  static Stream Failure(std::exception_ptr error) {
    return Stream([error](Observer<T> observer) { observer.Fail(error); });
  }

  /// Listens for as long as `life` lasts. An error that has no handler is reported, as is what a handler throws.
  Subscription Subscribe(Life life, OnNext onNext, OnError onError = {}, Action onCompleted = {}) const {
    const Subscription subscription(life);
    if (!onError) onError = std::rethrow_exception;
    const auto next = [life, onNext](const T& value) {
      if (onNext) Guard(life.Owner(), [&] { onNext(value); });
    };
    const auto fail = [subscription, life, onError](std::exception_ptr error) {
      subscription.Dispose();
      Guard(life.Owner(), [&] { onError(error); });
    };
    const auto complete = [subscription, life, onCompleted] {
      subscription.Dispose();
      if (onCompleted) Guard(life.Owner(), onCompleted);
    };
    start({subscription, next, fail, complete});
    return subscription;
  }

  Stream Filter(std::function<bool(const T&)> accepts) const {
    return Relay([accepts](const Observer<T>& next, Observer<T>& relay) {
      relay.onNext = [accepts, next](const T& value) {
        if (accepts(value)) next.Next(value);
      };
    });
  }

  /// The first value, and then completion.
  Stream First() const {
    return Relay([](const Observer<T>& next, Observer<T>& relay) {
      relay.onNext = [next, taken = std::make_shared<bool>(false)](const T& value) {
        if (std::exchange(*taken, true)) return;
        next.Next(value);
        next.Complete();
      };
    });
  }

  /// Fails with `TimeoutError` when that many real seconds pass without a value.
  Stream Timeout(float seconds) const {
    return Relay([seconds](const Observer<T>& next, Observer<T>& relay) {
      const auto restart = [next, seconds, timer = std::make_shared<TimerHandle>()] {
        timer->Dispose();
        const auto expire = [next] { next.Fail(std::make_exception_ptr(TimeoutError())); };
        *timer = Timers::After(next.subscription.OwnerLife(), seconds, expire, TimeBase::Real);
      };
      restart();
      relay.onNext = [next, restart](const T& value) {
        restart();
        next.Next(value);
      };
    });
  }

  /// Only the last value of a burst, one frame after it.
  Stream DebounceFrame() const {
    return Relay([](const Observer<T>& next, Observer<T>& relay) {
      relay.onNext = [next, timer = std::make_shared<TimerHandle>()](const T& value) {
        timer->Dispose();
        const auto deliver = [next, value] { next.Next(value); };
        *timer = Timers::After(next.subscription.OwnerLife(), 0, deliver, TimeBase::Real);
      };
    });
  }

 private:
  /// A stream that passes everything on, but for what `adapt` changes in the relay.
  Stream Relay(std::function<void(const Observer<T>& next, Observer<T>& relay)> adapt) const {
    return Stream([source = start, adapt](Observer<T> next) {
      Observer<T> relay = next;
      adapt(next, relay);
      source(std::move(relay));
    });
  }

  std::function<void(Observer<T>)> start;
};

/// A stream that its owner feeds. A late subscriber misses the values, but learns that the stream has ended.
template <class T = std::monostate>
class Subject : public Stream<T> {
 public:
  Subject() : Subject(std::make_shared<State>()) {}

  void Next(const T& value = {}) const {
    for (const Observer<T>& observer : std::vector(state->observers)) observer.Next(value);
  }
  void Fail(std::exception_ptr error) const {
    End([error](const Observer<T>& observer) { observer.Fail(error); });
  }
  void Complete() const { End(&Observer<T>::Complete); }

 private:
  struct State {
    void Add(Observer<T> observer) {
      if (ending) return ending(observer);
      std::erase_if(observers, [](const Observer<T>& old) { return old.subscription.IsOver(); });
      observers.push_back(std::move(observer));
    }

    std::vector<Observer<T>> observers;
    std::function<void(const Observer<T>&)> ending;
  };

  explicit Subject(std::shared_ptr<State> shared)
      : Stream<T>([shared](Observer<T> observer) { shared->Add(std::move(observer)); }), state(shared) {}

  void End(const std::function<void(const Observer<T>&)>& ending) const {
    if (state->ending) return;
    state->ending = ending;
    for (const Observer<T>& observer : std::exchange(state->observers, {})) ending(observer);
  }

  std::shared_ptr<State> state;
};

}  // namespace pyre
