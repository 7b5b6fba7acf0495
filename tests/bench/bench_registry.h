#pragma once
// Benchmark suites of cuotiben-bench. Each bench_*.cpp registers its QtTest class with
// BENCH_SUITE; the one main runs them all in turn, with the command line passed to each
// (for example "-iterations 5" or "-median 3").
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class BenchRegistry {
public:
    using Factory = std::function<std::unique_ptr<QObject>()>;
    static std::vector<Factory> &suites()
    {
        static std::vector<Factory> all;
        return all;
    }
    struct Add {
        explicit Add(Factory f) { suites().push_back(std::move(f)); }
    };
};

#define BENCH_SUITE(Type)                                                                                              \
    static const BenchRegistry::Add bench_registered_##Type([] { return std::unique_ptr<QObject>(new Type); });
