/*
 * Fills and sorts the column lists that the pair loop in the header walks. Adding a box appends it
 * to parallel arrays indexed by proxy number and writes one entry per touched column, or sets the
 * box aside when it touches too many. Grouping must run after the last box is added, since it
 * rebuilds the bucket ranges from the entries present at that moment.
 */
#include "platform/physics/BroadPhaseGrid.h"

#include <cmath>

namespace engine {
namespace {
// Column coordinates are kept within +-2^30 cells.
constexpr int kCellLimit = (1 << 30) - 1;
} // namespace

BroadPhaseGrid::BroadPhaseGrid(float cellSize)
    : cellSize_(cellSize > 0.0f && std::isfinite(cellSize) ? cellSize : 4.0f),
      inverseCell_(1.0f / cellSize_) {}

void BroadPhaseGrid::Reset() {
    min_.clear();
    max_.clear();
    movable_.clear();
    oversized_.clear();
    category_.clear();
    mask_.clear();
    cells_.clear();
    bigProxies_.clear();
}

int BroadPhaseGrid::CellOf(float v) const {
    const float c = std::floor(v * inverseCell_);
    // Written as a negated comparison so that a NaN also ends at the lower limit instead of
    // reaching the integer cast.
    if (!(c > -kCellLimit)) return -kCellLimit;
    if (c > kCellLimit) return kCellLimit;
    return static_cast<int>(c);
}

uint64_t BroadPhaseGrid::Key(int x, int z) {
    // The cast to uint32_t keeps a negative z from sign-extending over the x half: z = -1 fills
    // the low 32 bits only.
    return (uint64_t(uint32_t(x)) << 32) | uint32_t(z);
}

uint32_t BroadPhaseGrid::Bucket(uint64_t key) const {
    return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bucketBits_));
}

int BroadPhaseGrid::Add(const Bounds& box, bool movable, uint32_t category, uint32_t mask) {
    const int proxy = proxyCount();
    const Vector3 lo = box.min(), hi = box.max();
    min_.push_back(lo);
    max_.push_back(hi);
    movable_.push_back(movable ? 1 : 0);
    category_.push_back(category);
    mask_.push_back(mask);
    const int x0 = CellOf(lo.x), x1 = CellOf(hi.x);
    const int z0 = CellOf(lo.z), z1 = CellOf(hi.z);
    // Counted in 64 bits because two clamped spans multiplied would overflow int. With 4 m cells,
    // a box from -1 to 9 on both axes covers columns -1..2, giving 4 * 4 = 16 entries.
    const int64_t cells = (int64_t(x1) - x0 + 1) * (int64_t(z1) - z0 + 1);
    if (cells > kMaxCellsPerBox) {
        oversized_.push_back(1);
        bigProxies_.push_back(proxy);
        return proxy;
    }
    oversized_.push_back(0);
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z)
            cells_.push_back(CellEntry{Key(x, z), proxy, movable ? 1u : 0u, category, mask});
    }
    return proxy;
}

void BroadPhaseGrid::GroupByBucket() {
    // About two buckets per entry keeps different columns mostly apart.
    bucketBits_ = 6;
    while ((size_t(1) << bucketBits_) < cells_.size() * 2 && bucketBits_ < 20)
        ++bucketBits_;
    const uint32_t buckets = uint32_t(1) << bucketBits_;
    // Counts are stored one slot up, so the running sum leaves the first index of bucket b in
    // start_[b]: counts 2, 0, 3 become 0, 2, 2, 5.
    start_.assign(buckets + 1, 0);
    for (const CellEntry& e : cells_)
        ++start_[Bucket(e.key) + 1];
    for (uint32_t b = 0; b < buckets; ++b)
        start_[b + 1] += start_[b];
    grouped_.resize(cells_.size());
    std::vector<uint32_t>& next = start_; // filled front to back, then shifted back below
    for (const CellEntry& e : cells_)
        grouped_[next[Bucket(e.key)]++] = e;
    // Placing the entries advanced each start to the end of its bucket, which is where the next
    // bucket begins. Shifting up by one slot restores the starts; it runs downwards so no value is
    // overwritten before it is read.
    for (uint32_t b = buckets; b > 0; --b)
        start_[b] = start_[b - 1];
    start_[0] = 0;
}

bool BroadPhaseGrid::Overlap(int a, int b) const {
    const Vector3 &amin = min_[a], &amax = max_[a], &bmin = min_[b], &bmax = max_[b];
    return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y && amin.z <= bmax.z &&
           bmin.z <= amax.z;
}

uint64_t BroadPhaseGrid::LowCornerKey(int a, int b) const {
    // The low corner of an overlap is the larger of the two minimums on each axis. It lies in both
    // boxes, so both are listed in that column.
    return Key(CellOf(std::max(min_[a].x, min_[b].x)), CellOf(std::max(min_[a].z, min_[b].z)));
}

} // namespace engine
