#pragma once
// Uniform-grid broad phase, rebuilt every step. The ground plane (X, Z) is cut into square columns
// (the venue is flat, so heights are left to the box test); each box is listed in every column it
// touches, the lists are grouped by a counting sort on a hash of the column, and boxes sharing a
// column are paired. A pair is reported only from the column that holds the low corner of the two
// boxes' overlap, so each pair comes out once without a set. Static boxes never pair with each
// other. Boxes that span very many columns (a floor, a big zone) are kept aside and paired with
// every box. Each box carries a layer filter, read from the column lists themselves, so a crowd of
// boxes that ignore each other costs no look-up elsewhere.

#include "platform/physics/Bounds.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class BroadPhaseGrid {
public:
    // `cellSize` in metres, > 0 (another value counts as 4).
    explicit BroadPhaseGrid(float cellSize = 4.0f);

    // Removes every box, keeping the memory.
    void Reset();
    // Adds a box with finite bounds; `movable` boxes pair with every box, static ones only with
    // movable ones. Two boxes pair only when each one's `category` meets the other's `mask` (by
    // default every box meets every box). Returns the proxy number (0, 1, 2, ... in call order).
    int Add(const Bounds& box, bool movable, uint32_t category = 0xFFFFFFFFu, uint32_t mask = 0xFFFFFFFFu);
    int proxyCount() const { return static_cast<int>(min_.size()); }

    // Calls fn(a, b), a < b, once for every pair of proxies, at least one of them movable, whose
    // filters meet, whose boxes intersect (touching counts) and for which accept(a, b) holds;
    // accept runs after the filters and before the box test, so it should be cheap. The order of
    // the calls is unspecified.
    template <class Accept, class Fn> void ForEachOverlap(Accept&& accept, Fn&& fn);

private:
    struct CellEntry {
        uint64_t key;
        int proxy;
        uint32_t movable; // 0 or 1
        uint32_t category, mask;
    };
    static bool Meet(const CellEntry& a, const CellEntry& b) {
        return (a.category & b.mask) != 0 && (b.category & a.mask) != 0;
    }
    static constexpr int kMaxCellsPerBox = 64;

    int CellOf(float v) const;
    static uint64_t Key(int x, int z);
    uint32_t Bucket(uint64_t key) const;
    bool Overlap(int a, int b) const;
    uint64_t LowCornerKey(int a, int b) const;
    void GroupByBucket();

    float cellSize_;
    float inverseCell_;
    std::vector<Vector3> min_, max_;
    std::vector<unsigned char> movable_, oversized_;
    std::vector<uint32_t> category_, mask_;
    std::vector<CellEntry> cells_;
    std::vector<int> bigProxies_;
    // Counting sort scratch: cells_ grouped by bucket in grouped_, bucket b at [start_[b], start_[b+1]).
    std::vector<CellEntry> grouped_;
    std::vector<uint32_t> start_;
    int bucketBits_ = 6;
};

template <class Accept, class Fn> void BroadPhaseGrid::ForEachOverlap(Accept&& accept, Fn&& fn) {
    GroupByBucket();
    auto visit = [&](int a, int b) {
        const int lo = std::min(a, b), hi = std::max(a, b);
        if (accept(lo, hi) && Overlap(lo, hi)) return fn(lo, hi);
    };
    const uint32_t buckets = uint32_t(1) << bucketBits_;
    for (uint32_t bucket = 0; bucket < buckets; ++bucket) {
        const uint32_t begin = start_[bucket], end = start_[bucket + 1];
        for (uint32_t i = begin; i < end; ++i) {
            const CellEntry& mover = grouped_[i];
            if (!mover.movable) continue;
            for (uint32_t j = begin; j < end; ++j) {
                const CellEntry& other = grouped_[j];
                // Another column hashed here, the mover itself, a movable pair seen from its lower
                // side, or layers that ignore each other.
                if (other.key != mover.key || j == i || (other.movable && other.proxy < mover.proxy) ||
                    !Meet(mover, other))
                    continue;
                const int lo = std::min(mover.proxy, other.proxy), hi = std::max(mover.proxy, other.proxy);
                if (!accept(lo, hi) || !Overlap(lo, hi) || LowCornerKey(lo, hi) != mover.key) continue;
                fn(lo, hi);
            }
        }
    }
    const int count = proxyCount();
    for (int big : bigProxies_) {
        for (int other = 0; other < count; ++other) {
            if (other == big || (!movable_[big] && !movable_[other])) continue;
            // Two oversized boxes meet once, from the lower-numbered one.
            if (oversized_[other] && other < big) continue;
            if ((category_[big] & mask_[other]) == 0 || (category_[other] & mask_[big]) == 0) continue;
            visit(big, other);
        }
    }
}

} // namespace engine
