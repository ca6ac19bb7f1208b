/*
 * Splits marked-up text into runs of one style each. The parser looks for bracket pairs, ReadTag
 * classifies what is inside, and RunBuilder tracks the open tags and styles the text between them.
 * Brackets that form no known tag stay in the text as written. Stripping runs the same parse and
 * keeps only the text, so both agree on what a tag is.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, which bytes above 127 become where
    // char is signed.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A size value: "24", "24px" or "150%" (of `baseSize`). False for anything else.
bool ParseSize(std::string_view v, float baseSize, float& out) {
    v = Unquote(v);
    bool percent = false;
    if (v.size() > 1 && v.back() == '%') {
        percent = true;
        v.remove_suffix(1);
    } else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") {
        v.remove_suffix(2);
    }
    if (v.empty()) return false;
    // strtof needs a terminated string, which a view does not promise.
    std::string s(v);
    char* end = nullptr;
    float value = std::strtof(s.c_str(), &end);
    // Having to stop at the very end rejects values such as "24pt". The negated comparison turns
    // away NaN along with negative numbers.
    if (end != s.c_str() + s.size() || !(value >= 0.0f)) return false;
    // "150%" with a base size of 20 gives 30.
    out = percent ? baseSize * value / 100.0f : value;
    return true;
}

enum class Tag { None, Bold, EndBold, Italic, EndItalic, Colour, EndColour, Size, EndSize };

// Reads the inside of one pair of angle brackets.
Tag ReadTag(std::string_view inside, float baseSize, Color& colour, float& size) {
    std::string name = Lower(inside);
    if (name == "b") return Tag::Bold;
    if (name == "/b") return Tag::EndBold;
    if (name == "i") return Tag::Italic;
    if (name == "/i") return Tag::EndItalic;
    if (name == "/color") return Tag::EndColour;
    if (name == "/size") return Tag::EndSize;
    if (!inside.empty() && inside.front() == '#')
        return Color::TryParseHtmlString(inside, colour) ? Tag::Colour : Tag::None;
    // The name is matched in lower case, but the value is cut from the original text; lowering
    // keeps the length, so the offset fits both.
    if (name.rfind("color=", 0) == 0) {
        return Color::TryParseHtmlString(Unquote(inside.substr(6)), colour) ? Tag::Colour : Tag::None;
    }
    if (name.rfind("size=", 0) == 0)
        return ParseSize(inside.substr(5), baseSize, size) ? Tag::Size : Tag::None;
    return Tag::None;
}

class RunBuilder {
public:
    explicit RunBuilder(const TextStyle& base) : base_(base) {}

    void Append(std::string_view text) {
        if (text.empty()) return;
        // The innermost open colour and size win. Bold and italic add to the base style, so no tag
        // can switch off what the base has on.
        TextRun style{{},
                      colours_.empty() ? base_.color : colours_.back(),
                      bold_ > 0 || base_.bold,
                      italic_ > 0 || base_.italic,
                      sizes_.empty() ? base_.size : sizes_.back()};
        // Text whose style equals the last run's is joined to it: "a<b></b>c" gives the single run
        // "ac".
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            if (last.color == style.color && last.bold == style.bold && last.italic == style.italic &&
                last.size == style.size) {
                last.text += text;
                return;
            }
        }
        style.text = std::string(text);
        runs_.push_back(std::move(style));
    }

    // Each kind of tag has its own count or stack, so tags may overlap: in "<b>x<i>y</b>z</i>" the
    // z is italic only.
    void Apply(Tag tag, const Color& colour, float size) {
        switch (tag) {
        case Tag::Bold:
            ++bold_;
            break;
        case Tag::EndBold:
            // A stray closing tag is dropped without effect. Letting the count fall to -1 would
            // cancel the next opening tag.
            if (bold_ > 0) --bold_;
            break;
        case Tag::Italic:
            ++italic_;
            break;
        case Tag::EndItalic:
            if (italic_ > 0) --italic_;
            break;
        case Tag::Colour:
            colours_.push_back(colour);
            break;
        case Tag::EndColour:
            if (!colours_.empty()) colours_.pop_back();
            break;
        case Tag::Size:
            sizes_.push_back(size);
            break;
        case Tag::EndSize:
            if (!sizes_.empty()) sizes_.pop_back();
            break;
        case Tag::None:
            break;
        }
    }

    // Moves the runs out, so it is meant as the last call on a builder.
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    TextStyle base_;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<Color> colours_;
    std::vector<float> sizes_;
    std::vector<TextRun> runs_;
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    RunBuilder builder(base);
    // Start of the text not yet handed to the builder. A rejected '<' advances only `i`, so it
    // stays part of that text.
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        size_t nextOpen = text.find('<', i + 1);
        // Another '<' before the '>' means this one opens nothing: in "a < b <i>" the first is
        // kept as text and the scan goes on to the second.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        Color colour;
        float size = base.size;
        Tag tag = ReadTag(text.substr(i + 1, close - i - 1), base.size, colour, size);
        if (tag == Tag::None) {
            ++i;
            continue;
        }
        // The text before the tag is added first, while the old style still holds.
        builder.Append(text.substr(plainStart, i - plainStart));
        builder.Apply(tag, colour, size);
        i = close + 1;
        plainStart = i;
    }
    // Adds what follows the last tag; a tag left open simply lasts to the end of the text.
    builder.Append(text.substr(plainStart));
    return builder.Take();
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text, TextStyle{}))
        out += run.text;
    return out;
}

} // namespace engine
