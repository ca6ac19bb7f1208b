/*
 * Turns a format and its arguments into a text that can always be shown. The text overloads of F
 * pass through FormatTexts, while those for an argument array and a type call
 * CompositeFormat::TryFormat themselves. Either way a failed format yields a failure text instead,
 * and the partly built output is dropped.
 */
#include "lib/core/CoreUtils.h"

namespace TessalyUtilities {

std::string CoreUtils::FormatTexts(MaybeText format, std::initializer_list<std::string_view> texts,
                                   std::string_view failTail) {
    if (format.present()) {
        // Holds three texts, the most an F overload passes; a longer list would write past its
        // end.
        FormatArg args[3];
        size_t count = 0;
        for (std::string_view text : texts)
            args[count++] = FormatArg::Text(std::string(text));
        std::string out;
        if (CompositeFormat::TryFormat(format.view(), args, count, out)) return out;
    }
    std::string failure(BadFormat);
    failure += format.view();
    failure += failTail;
    return failure;
}

std::string CoreUtils::F(MaybeText format, MaybeText obj) {
    // Built up front but used only on failure: F("{1}", "x") has no argument 1 and returns "!Bad
    // format: {1} x".
    std::string tail = " ";
    tail += obj.view();
    return FormatTexts(format, {obj.view()}, tail);
}

std::string CoreUtils::F(MaybeText format, MaybeText obj1, MaybeText obj2) {
    std::string tail = " ";
    tail += obj1.view();
    tail += " ";
    tail += obj2.view();
    return FormatTexts(format, {obj1.view(), obj2.view()}, tail);
}

std::string CoreUtils::F(MaybeText format, MaybeText obj1, MaybeText obj2, MaybeText obj3) {
    return FormatTexts(format, {obj1.view(), obj2.view(), obj3.view()}, "");
}

std::string CoreUtils::F(MaybeText format, const std::vector<FormatArg>& objs) {
    std::string out;
    if (format.present() && CompositeFormat::TryFormat(format.view(), objs.data(), objs.size(), out))
        return out;
    return std::string(BadFormat) + std::string(format.view());
}

std::string CoreUtils::F(MaybeText format, const std::type_info* type) {
    // The short name of an absent type cannot be made, so that always fails.
    if (type && format.present()) {
        // The placeholder shows the short name, whereas the failure text below uses the full one.
        const FormatArg arg = FormatArg::Text(Glavinor::TESK_Extensions::ToTeskStringType(type));
        std::string out;
        if (CompositeFormat::TryFormat(format.view(), &arg, 1, out)) return out;
    }
    return std::string(BadFormat) + std::string(format.view()) + " " +
           (type ? TextForm::TypeFullName(*type) : "null type");
}

} // namespace TessalyUtilities
