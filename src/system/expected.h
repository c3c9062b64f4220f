// The result of work that can fail: the value it made, or why it could not.
// A small stand-in for C++23's std::expected with the same names, so that new
// error paths read alike and can move to the standard type by a rename.
#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace plat {

// The error side of an Expected, named so that a value and an error of the
// same type cannot be mistaken for each other.
template <typename E>
class Unexpected {
public:
    explicit Unexpected(E error) : error_(std::move(error)) {}
    const E& error() const& { return error_; }
    E& error() & { return error_; }
    E&& error() && { return std::move(error_); }

private:
    E error_;
};

template <typename E>
Unexpected<std::decay_t<E>> unexpected(E&& error)
{
    return Unexpected<std::decay_t<E>>(std::forward<E>(error));
}

// value() of an Expected that holds an error.
class BadExpectedAccess : public std::exception {
public:
    const char* what() const noexcept override { return "value() of an Expected holding an error"; }
};

template <typename T, typename E>
class [[nodiscard]] Expected {
public:
    template <typename U = T, typename = std::enable_if_t<std::is_constructible_v<T, U&&>>>
    Expected(U&& value) : held_(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    template <typename G>
    Expected(Unexpected<G> error) : held_(std::in_place_index<1>, std::move(error).error())
    {
    }

    bool has_value() const { return held_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() &
    {
        check();
        return std::get<0>(held_);
    }
    const T& value() const&
    {
        check();
        return std::get<0>(held_);
    }
    T&& value() &&
    {
        check();
        return std::get<0>(std::move(held_));
    }
    template <typename U>
    T value_or(U&& other) const&
    {
        return has_value() ? std::get<0>(held_) : static_cast<T>(std::forward<U>(other));
    }

    // Only when has_value() is false; the error is undefined otherwise, as
    // with the standard type.
    const E& error() const& { return std::get<1>(held_); }
    E& error() & { return std::get<1>(held_); }

    T& operator*() & { return std::get<0>(held_); }
    const T& operator*() const& { return std::get<0>(held_); }
    T* operator->() { return &std::get<0>(held_); }
    const T* operator->() const { return &std::get<0>(held_); }

private:
    void check() const
    {
        if (!has_value())
            throw BadExpectedAccess();
    }

    // By index, so that T and E may be the same type.
    std::variant<T, E> held_;
};

// Work that gives nothing but can fail.
template <typename E>
class [[nodiscard]] Expected<void, E> {
public:
    Expected() = default;
    template <typename G>
    Expected(Unexpected<G> error) : error_(std::move(error).error())
    {
    }

    bool has_value() const { return !error_; }
    explicit operator bool() const { return has_value(); }
    void value() const
    {
        if (error_)
            throw BadExpectedAccess();
    }
    const E& error() const& { return *error_; }
    E& error() & { return *error_; }

private:
    std::optional<E> error_;
};

}  // namespace plat
