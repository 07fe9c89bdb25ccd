#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include <QObject>

namespace kv {

// The handler wrapper. Call from inside a catch block: EAbort is swallowed, anything else goes to
// Application::handleException (the standard error box). Never raises.
void handleCurrentException() noexcept;

// Runs f inside the wrapper; true when it returned normally.
template <typename F>
bool guard(F&& f) noexcept
{
    try {
        std::invoke(std::forward<F>(f));
        return true;
    } catch (...) {
        handleCurrentException();
        return false;
    }
}

namespace detail {

template <typename F, typename Tuple, std::size_t... I>
constexpr bool invocablePrefix(std::index_sequence<I...>)
{
    return std::is_invocable_v<F, std::tuple_element_t<I, Tuple>...>;
}

// Calls f with the longest leading part of the tuple it accepts (at least Min elements), as Qt
// passes a slot only the signal arguments it takes.
template <std::size_t Min, std::size_t N, typename F, typename Tuple>
void invokeWithPrefix(F&& f, Tuple&& args)
{
    using T = std::remove_reference_t<Tuple>;
    if constexpr (invocablePrefix<F, T>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            std::invoke(std::forward<F>(f), std::get<I>(std::forward<Tuple>(args))...);
        }
        (std::make_index_sequence<N>{});
    } else {
        static_assert(N > Min, "the handler cannot be called with the signal's arguments");
        if constexpr (N > Min)
            invokeWithPrefix<Min, N - 1>(std::forward<F>(f), std::forward<Tuple>(args));
    }
}

} // namespace detail

// A connection whose handler runs inside the wrapper, so no exception crosses the event loop.
// The handler is a member function of receiver (kv::connect(btnSave, &QPushButton::clicked, this,
// &TForm::btnSaveClick)) or a callable with receiver as context; it may take fewer arguments than
// the signal, as with QObject::connect.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connect(const Sender* sender, Signal signal, Receiver* receiver, Handler handler,
                                Qt::ConnectionType type = Qt::AutoConnection)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return QObject::connect(
            sender, signal, receiver,
            [receiver, handler](const auto&... args) {
                guard([&] {
                    detail::invokeWithPrefix<1, 1 + sizeof...(args)>(handler, std::forward_as_tuple(receiver, args...));
                });
            },
            type);
    } else {
        return QObject::connect(
            sender, signal, receiver,
            [handler = std::move(handler)](const auto&... args) mutable {
                guard([&] { detail::invokeWithPrefix<0, sizeof...(args)>(handler, std::forward_as_tuple(args...)); });
            },
            type);
    }
}

// A callable that runs f inside the wrapper (for QTimer::singleShot and other callback takers).
template <typename F>
auto guarded(F f)
{
    return [f = std::move(f)](auto&&... args) mutable {
        guard([&] { std::invoke(f, std::forward<decltype(args)>(args)...); });
    };
}

} // namespace kv
