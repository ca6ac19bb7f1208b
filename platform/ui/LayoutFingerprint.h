#pragma once
// The values a layout pass reads, in the order it meets them, compared bit for bit with those of
// the last pass: equal runs mean the pass would place everything where it stands.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine {

class LayoutFingerprint {
public:
    void Clear() { words_.clear(); }
    void Swap(LayoutFingerprint& other) { words_.swap(other.words_); }
    bool operator==(const LayoutFingerprint& other) const { return words_ == other.words_; }
    size_t size() const { return words_.size(); }
    const uint32_t* data() const { return words_.data(); }
    // Overwrites the words from `at` with all of `part`'s; they must lie within this one.
    void Patch(size_t at, const LayoutFingerprint& part) {
        std::memcpy(words_.data() + at, part.words_.data(), part.words_.size() * sizeof(uint32_t));
    }

    void AddInt(int64_t v) {
        words_.push_back(static_cast<uint32_t>(static_cast<uint64_t>(v)));
        words_.push_back(static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    }
    void AddBool(bool v) { words_.push_back(v ? 1u : 0u); }
    void AddFloat(float v) {
        uint32_t w = 0;
        std::memcpy(&w, &v, sizeof w);
        words_.push_back(w);
    }
    void AddVector2(const Vector2& v) {
        AddFloat(v.x);
        AddFloat(v.y);
    }
    void AddVector3(const Vector3& v) {
        AddFloat(v.x);
        AddFloat(v.y);
        AddFloat(v.z);
    }
    void AddQuaternion(const Quaternion& q) {
        AddFloat(q.x);
        AddFloat(q.y);
        AddFloat(q.z);
        AddFloat(q.w);
    }
    // Texts by content (a 64-bit FNV-1a hash) and length.
    void AddText(std::string_view text) {
        uint64_t hash = 14695981039346656037ull;
        for (unsigned char c : text)
            hash = (hash ^ c) * 1099511628211ull;
        AddInt(static_cast<int64_t>(hash));
        AddInt(static_cast<int64_t>(text.size()));
    }

private:
    std::vector<uint32_t> words_;
};

} // namespace engine
