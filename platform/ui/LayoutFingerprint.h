#pragma once
// The values a layout pass reads, in the order it meets them, compared bit for bit with those of
// the last pass: equal runs mean the pass would place everything where it stands.
// Most frames change nothing, so a fingerprint can be taken against the kept one: words that
// match are only compared, and the kept words are copied in at the first one that differs, after
// which it is written as usual. Either way it ends as the same words.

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
    void Clear() {
        words_.clear();
        taking_ = false;
    }
    // Clears it and takes the next words against `kept`, which must be another fingerprint and
    // stay unchanged until EndAgainst.
    void BeginAgainst(const LayoutFingerprint& kept) {
        words_.clear();
        kept_ = at_ = kept.words_.data();
        end_ = kept_ + kept.words_.size();
        taking_ = true;
    }
    // Ends taking words against the kept one. True when they were exactly its words: then this
    // one is left empty and the kept one stands for it. False: this one holds every word.
    bool EndAgainst() {
        if (!taking_) return false;
        const bool same = at_ == end_;
        if (same) {
            taking_ = false;
        } else {
            Diverge();
        }
        return same;
    }

    void Swap(LayoutFingerprint& other) {
        words_.swap(other.words_);
        taking_ = other.taking_ = false;
    }
    bool operator==(const LayoutFingerprint& other) const { return words_ == other.words_; }
    // Words taken so far (against a kept one too: where the next one goes).
    size_t size() const { return taking_ ? static_cast<size_t>(at_ - kept_) : words_.size(); }
    const uint32_t* data() const { return words_.data(); }
    // Overwrites the words from `at` with all of `part`'s; they must lie within this one.
    void Patch(size_t at, const LayoutFingerprint& part) {
        std::memcpy(words_.data() + at, part.words_.data(), part.words_.size() * sizeof(uint32_t));
    }

    void AddInt(int64_t v) {
        Put(static_cast<uint32_t>(static_cast<uint64_t>(v)));
        Put(static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    }
    void AddBool(bool v) { Put(v ? 1u : 0u); }
    void AddFloat(float v) {
        uint32_t w = 0;
        std::memcpy(&w, &v, sizeof w);
        Put(w);
    }
    // `n` floats at once: the same words as n AddFloat calls.
    void AddFloats(const float* v, size_t n) {
        static_assert(sizeof(float) == sizeof(uint32_t));
        if (taking_) {
            if (static_cast<size_t>(end_ - at_) >= n && std::memcmp(at_, v, n * sizeof(float)) == 0) {
                at_ += n;
                return;
            }
            Diverge();
        }
        const size_t start = words_.size();
        words_.resize(start + n);
        std::memcpy(words_.data() + start, v, n * sizeof(float));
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
    // Texts by length and content, the bytes packed into words (the last one padded with zeros).
    void AddText(std::string_view text) {
        AddInt(static_cast<int64_t>(text.size()));
        const size_t whole = text.size() / 4, rest = text.size() % 4;
        uint32_t last = 0;
        if (rest) std::memcpy(&last, text.data() + whole * 4, rest);
        const size_t n = whole + (rest ? 1 : 0);
        if (taking_) {
            if (static_cast<size_t>(end_ - at_) >= n &&
                (!whole || std::memcmp(at_, text.data(), whole * 4) == 0) && (!rest || at_[whole] == last)) {
                at_ += n;
                return;
            }
            Diverge();
        }
        const size_t start = words_.size();
        words_.resize(start + n);
        if (whole) std::memcpy(words_.data() + start, text.data(), whole * 4);
        if (rest) words_[start + whole] = last;
    }

private:
    void Put(uint32_t w) {
        if (taking_) {
            if (at_ != end_ && *at_ == w) {
                ++at_;
                return;
            }
            Diverge();
        }
        words_.push_back(w);
    }
    // From comparing to writing: the words matched so far are the kept ones. Once per change,
    // kept out of line so that Put stays small.
    [[gnu::noinline]] void Diverge() {
        words_.assign(kept_, at_);
        taking_ = false;
    }

    std::vector<uint32_t> words_;
    // While taking words against a kept fingerprint: its words, and how far they matched.
    bool taking_ = false;
    const uint32_t* kept_ = nullptr;
    const uint32_t* at_ = nullptr;
    const uint32_t* end_ = nullptr;
};

} // namespace engine
