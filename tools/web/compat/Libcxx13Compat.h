// Force-included in the browser build only: what the game uses of C++20's library that libc++ 13
// (Debian's Emscripten 3.1.6) does not have yet: the std::ranges algorithms (a range or an iterator pair,
// and a projection) and std::from_chars / std::to_chars for floating-point numbers. Desktop builds never see this file.
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std {

// As the standard's: no leading white space or '+', no hexadecimal without chars_format::hex; the
// longest number at the start of [first, last) is read.
template <class T, T (*Parse)(const char*, char**)>
from_chars_result qb_from_chars_floating(const char* first, const char* last, T& value) {
    // strtof and strtod would skip such blanks and accept a plus sign by themselves, so these
    // inputs are turned away before the call, with value untouched.
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n') {
        return {first, errc::invalid_argument};
    }
    // The C parsers need a terminating NUL, which [first, last) need not have; the copy keeps them
    // from reading beyond last.
    const string text(first, last);
    const size_t sign = text[0] == '-' ? 1 : 0;
    // The C parsers would read "0x1F" as hexadecimal. Here only the zero counts as the number: the
    // result is 0 and the returned pointer stands on the 'x', one past first, or two past it for
    // "-0x1F".
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X')) {
        value = T(0);
        return {first + sign + 1, errc{}};
    }
    char* end = nullptr;
    // The parser sets errno on a range error but does not clear it on success, so an old ERANGE
    // would otherwise be taken for this call's.
    errno = 0;
    const T parsed = Parse(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    // Carries the stopping point over from the private copy to the caller's buffer, since a
    // pointer into text would dangle after the return.
    const char* stop = first + (end - text.c_str());
    // A number such as "1e999" is consumed in full but not stored: the pointer moves past it and
    // value keeps its old content.
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}
// Parses with strtof directly, because going through double and then narrowing could round twice.
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return qb_from_chars_floating<float, std::strtof>(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return qb_from_chars_floating<double, std::strtod>(first, last, value);
}

// Through the C library's formatting: the same digits for general, fixed and scientific with a
// precision, and the shortest text that reads back to the same number without one.
inline to_chars_result qb_to_chars_text(char* first, char* last, const char* text, int length) {
    // A negative length is snprintf's failure and is reported like a lack of room. Nothing is
    // written to the caller's buffer in either case, and on success no terminating NUL is added.
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::copy(text, text + length, first);
    return {first + length, errc{}};
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
    char text[400];
    const char* pattern = fmt == chars_format::fixed ? "%.*f" : fmt == chars_format::scientific ? "%.*e" : "%.*g";
    return qb_to_chars_text(first, last, text, std::snprintf(text, sizeof text, pattern, precision, value));
}
// Every float converts to double exactly, so the digits printed are those of the float itself.
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt, int precision) {
    return to_chars(first, last, static_cast<double>(value), fmt, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    char text[64];
    int length = 0;
    // Tries one more significant digit each time until the text reads back as the same number: 0.1
    // stops at the first try, while 1.0 / 3 needs 16 digits. Seventeen are enough for any finite
    // double. A NaN never equals itself, so it runs through all the tries and keeps the last text.
    for (int precision = 1; precision <= 17; ++precision) {
        length = std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return qb_to_chars_text(first, last, text, length);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[64];
    int length = 0;
    // Nine digits are enough for any finite float. Reading back with strtof matters: 0.1f matches
    // at "0.1", whereas a comparison as double would ask for many more digits.
    for (int precision = 1; precision <= 9; ++precision) {
        length = std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return qb_to_chars_text(first, last, text, length);
}

}  // namespace std

namespace std::ranges {

namespace qb_compat {
// The default projection. It hands its argument on with the same value category, so no element is
// copied.
struct identity {
    template <class T>
    constexpr T&& operator()(T&& t) const noexcept { return std::forward<T>(t); }
};
// Folds projection and predicate into one callable for algorithms that take no projection. It
// holds both by reference, so it must not outlive the call that owns them.
template <class Pred, class Proj>
constexpr auto Projected(Pred& pred, Proj& proj) {
    return [&](auto&& x) -> bool { return std::invoke(pred, std::invoke(proj, std::forward<decltype(x)>(x))); };
}
}  // namespace qb_compat

// Asks for std::begin and std::end on an lvalue, so containers and plain arrays both qualify.
template <class R>
concept qb_range = requires(R& r) {
    std::begin(r);
    std::end(r);
};
// Excluding ranges from the first argument keeps the overloads apart: find(actions, id,
// &PlayAction::id) has three arguments, just like find(first, last, value), and must go to the
// range form.
template <class I, class S>
concept qb_iterator_pair = !qb_range<I> && requires(I i, S s) {
    *i;
    ++i;
    i != s;
};

// The algorithms here are function objects, not function templates, so each can be passed on as a
// value, and an unqualified call that finds the object does no argument-dependent lookup.
struct qb_find_fn {
    template <class I, class S, class T, class Proj = qb_compat::identity>
        requires qb_iterator_pair<I, S>
    constexpr I operator()(I first, S last, const T& value, Proj proj = {}) const {
        for (; first != last; ++first)
            if (std::invoke(proj, *first) == value) return first;
        // When nothing matches, first has reached last. Returning first gives the right type even
        // if the end is of another type.
        return first;
    }
    template <qb_range R, class T, class Proj = qb_compat::identity>
    constexpr auto operator()(R&& r, const T& value, Proj proj = {}) const {
        // The result is a plain iterator into r, even when r is a temporary, so the caller must
        // keep the range alive while using it.
        return (*this)(std::begin(r), std::end(r), value, std::move(proj));
    }
};
inline constexpr qb_find_fn find{};

struct qb_find_if_fn {
    template <class I, class S, class Pred, class Proj = qb_compat::identity>
        requires qb_iterator_pair<I, S>
    constexpr I operator()(I first, S last, Pred pred, Proj proj = {}) const {
        // Stops at the first match; any_of, none_of and all_of rely on this to end early.
        for (; first != last; ++first)
            if (std::invoke(pred, std::invoke(proj, *first))) return first;
        return first;
    }
    template <qb_range R, class Pred, class Proj = qb_compat::identity>
    constexpr auto operator()(R&& r, Pred pred, Proj proj = {}) const {
        return (*this)(std::begin(r), std::end(r), std::move(pred), std::move(proj));
    }
};
inline constexpr qb_find_if_fn find_if{};

struct qb_any_of_fn {
    template <qb_range R, class Pred, class Proj = qb_compat::identity>
    constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
        // An empty range gives false, as the search ends at once at its end.
        return find_if(r, std::move(pred), std::move(proj)) != std::end(r);
    }
};
inline constexpr qb_any_of_fn any_of{};
struct qb_none_of_fn {
    template <qb_range R, class Pred, class Proj = qb_compat::identity>
    constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
        // An empty range gives true.
        return find_if(r, std::move(pred), std::move(proj)) == std::end(r);
    }
};
inline constexpr qb_none_of_fn none_of{};
struct qb_all_of_fn {
    template <qb_range R, class Pred, class Proj = qb_compat::identity>
    constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
        // Looks for the first element that fails. The projection is folded in first, so that
        // not_fn negates the finished test; an empty range gives true.
        return find_if(r, std::not_fn(qb_compat::Projected(pred, proj))) == std::end(r);
    }
};
inline constexpr qb_all_of_fn all_of{};
struct qb_count_if_fn {
    template <qb_range R, class Pred, class Proj = qb_compat::identity>
    constexpr auto operator()(R&& r, Pred pred, Proj proj = {}) const {
        // std::count_if has no projection parameter, hence the combined callable.
        return std::count_if(std::begin(r), std::end(r), qb_compat::Projected(pred, proj));
    }
};
inline constexpr qb_count_if_fn count_if{};
struct qb_transform_fn {
    template <qb_range R, class Out, class F>
    constexpr auto operator()(R&& r, Out out, F f) const {
        // Returns only the output iterator, not the standard's pair of input and output positions.
        // The output needs room for each result, or must be an inserter.
        return std::transform(std::begin(r), std::end(r), out, std::move(f));
    }
};
inline constexpr qb_transform_fn transform{};
struct qb_equal_fn {
    template <qb_range A, qb_range B, class Pred = std::equal_to<>>
    constexpr bool operator()(A&& a, B&& b, Pred pred = {}) const {
        // Passing both ends makes ranges of different lengths unequal instead of reading past the
        // shorter one.
        return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), std::move(pred));
    }
};
inline constexpr qb_equal_fn equal{};
struct qb_sort_fn {
    template <qb_range R, class Comp = std::less<>, class Proj = qb_compat::identity>
    constexpr auto operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        // The projection is applied to both sides at each comparison, so it should be cheap and
        // give the same key each time. The elements themselves are moved, not their keys.
        std::sort(std::begin(r), std::end(r), [&](const auto& a, const auto& b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
        return std::end(r);
    }
};
inline constexpr qb_sort_fn sort{};
struct qb_stable_sort_fn {
    template <qb_range R, class Comp = std::less<>, class Proj = qb_compat::identity>
    constexpr auto operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        // Elements whose projected keys compare equal keep their earlier order, which sort does
        // not promise.
        std::stable_sort(std::begin(r), std::end(r), [&](const auto& a, const auto& b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
        return std::end(r);
    }
};
inline constexpr qb_stable_sort_fn stable_sort{};
struct qb_set_difference_fn {
    template <qb_range A, qb_range B, class Out, class Comp = std::less<>>
    constexpr Out operator()(A&& a, B&& b, Out out, Comp comp = {}) const {
        // Both inputs must already be sorted by comp. Duplicates are subtracted by count: three
        // copies in a and one in b leave two in the output.
        return std::set_difference(std::begin(a), std::end(a), std::begin(b), std::end(b), out, std::move(comp));
    }
};
inline constexpr qb_set_difference_fn set_difference{};

struct qb_unique_fn {
    // The standard's returns a subrange; a pair of iterators reads the same through a structured binding.
    template <qb_range R, class Pred = std::equal_to<>>
    constexpr auto operator()(R&& r, Pred pred = {}) const {
        auto last = std::end(r);
        // The pair spans the leftover tail, ready to be erased: 1 1 2 2 3 becomes 1 2 3, and the
        // pair covers the last two slots, whose values are unspecified. Only neighbouring
        // duplicates are dropped, so the range is usually sorted first.
        return std::pair{std::unique(std::begin(r), last, std::move(pred)), last};
    }
};
inline constexpr qb_unique_fn unique{};
struct qb_min_element_fn {
    template <qb_range R, class Comp = std::less<>, class Proj = qb_compat::identity>
    constexpr auto operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        // Gives the first of several equal minima, and the end iterator for an empty range, which
        // must be checked before dereferencing.
        return std::min_element(std::begin(r), std::end(r), [&](const auto& a, const auto& b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
    }
};
inline constexpr qb_min_element_fn min_element{};
struct qb_max_element_fn {
    template <qb_range R, class Comp = std::less<>, class Proj = qb_compat::identity>
    constexpr auto operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        // Among equal maxima the first wins as well, and an empty range again gives the end
        // iterator.
        return std::max_element(std::begin(r), std::end(r), [&](const auto& a, const auto& b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
    }
};
inline constexpr qb_max_element_fn max_element{};
struct qb_count_fn {
    template <qb_range R, class T, class Proj = qb_compat::identity>
    constexpr auto operator()(R&& r, const T& value, Proj proj = {}) const {
        // Compares the projected element with value, so the two may be of different types as long
        // as == accepts them.
        return std::count_if(std::begin(r), std::end(r), [&](auto&& x) { return std::invoke(proj, x) == value; });
    }
};
inline constexpr qb_count_fn count{};
struct qb_copy_fn {
    template <qb_range R, class Out>
    constexpr auto operator()(R&& r, Out out) const {
        // Copies front to back, so out must not lie inside the source range, and it needs room for
        // all elements unless it is an inserter.
        return std::copy(std::begin(r), std::end(r), out);
    }
};
inline constexpr qb_copy_fn copy{};
struct qb_fill_fn {
    template <qb_range R, class T>
    constexpr auto operator()(R&& r, const T& value) const {
        std::fill(std::begin(r), std::end(r), value);
        return std::end(r);
    }
};
inline constexpr qb_fill_fn fill{};
struct qb_reverse_fn {
    template <qb_range R>
    constexpr auto operator()(R&& r) const {
        std::reverse(std::begin(r), std::end(r));
        return std::end(r);
    }
};
inline constexpr qb_reverse_fn reverse{};

}  // namespace std::ranges

#endif
