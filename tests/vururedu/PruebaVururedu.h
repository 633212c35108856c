#pragma once
// Helpers shared by the tests of the Vururedu core.
#include <exception>
#include <functional>
#include <string>

// The message of the exception f raises; empty when it raises none.
inline std::string MensajeDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}
