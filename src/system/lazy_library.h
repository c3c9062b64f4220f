// Shared libraries opened the first time a function of theirs is wanted, so
// that a run that never reads or writes an image, or never reads an XML
// puzzle, never loads libpng or libxml2 and what they stand on: loading and
// relocating them would otherwise cost a small puzzle's run a third of its
// time.
#pragma once

#include <string>

namespace plat {

// A library's functions, looked up by name once the library is open.
class LazyLibrary {
public:
    // `soname` as the dynamic loader finds it ("libpng16.so.16").
    explicit LazyLibrary(const char* soname);
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    bool open() const { return handle_ != nullptr; }
    // Why the library or a function of it could not be had, or the empty
    // text.
    const std::string& error() const { return error_; }

    // Sets `function` to the library's `name`; on failure leaves it null and
    // keeps the first reason in error().
    template <typename Function>
    void find(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(address(name));
    }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace plat
