#pragma once
// Distinct random elements of a list, drawn from the class's own generator (seeded once from the
// game's shared engine::Random sequence, so a seeded run repeats), not from that sequence itself.

#include <cstddef>
#include <vector>

class RandomSelector {
public:
    RandomSelector() = delete;

    // `count` elements at distinct positions of `sourceArray`, in draw order. A count of at least
    // the size gives a copy of the whole list in source order; a count of 0 or less an empty list.
    // Equal elements at different positions count as different.
    template <class T>
    static std::vector<T> GetRandomUniqueElements(const std::vector<T>& sourceArray, int count);

private:
    // A position uniform in [0, size); size > 0.
    static int NextIndex(int size);
};

template <class T>
std::vector<T> RandomSelector::GetRandomUniqueElements(const std::vector<T>& sourceArray, int count) {
    const std::vector<T> list = sourceArray;
    const int size = static_cast<int>(list.size());
    if (count >= size) return list;
    std::vector<T> result;
    if (count <= 0) return result;
    result.reserve(static_cast<std::size_t>(count));
    std::vector<bool> used(list.size(), false);
    while (static_cast<int>(result.size()) < count) {
        const int index = NextIndex(size);
        if (used[static_cast<std::size_t>(index)]) continue;
        used[static_cast<std::size_t>(index)] = true;
        result.push_back(list[static_cast<std::size_t>(index)]);
    }
    return result;
}
