#pragma once
// Text of the error a call raises; "(sin error)" when it raises none.
#include <exception>
#include <functional>
#include <string>

inline std::string Mensaje(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(sin error)";
}
