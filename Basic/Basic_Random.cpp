/*
 * Numbers a list in order, then shuffles it with a freshly seeded generator; a negative n gives an
 * empty list.
 */
#include "Basic/Basic_Random.h"

#include <QRandomGenerator>
#include <algorithm>
#include <numeric>
#include <random>

QList<int> Basic_Random::FunAssRandom(int n)
{
    QList<int> order(std::max(0, n));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 gen(QRandomGenerator::global()->generate());
    std::shuffle(order.begin(), order.end(), gen);
    return order;
}
