#pragma once
// Runs checks in a process of their own: the "threadsafe" death-test style starts the test
// program again for the current test alone, so the process-wide objects the checks meet are the
// first of their process whatever ran before in this one. The child's failures are printed with
// its output; its exit status tells them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

inline void EnProcesoPropio(const std::function<void()>& Comprobar) {
    const std::string estilo = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Comprobar();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, estilo);
}
