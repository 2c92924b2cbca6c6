// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "json_text.h"

#include <QStringView>
#include <QtGlobal>

#include <rapidjson/reader.h>

#include <array>
#include <limits>
#include <string_view>

namespace JsonText {

// The largest time spent in seconds whose microseconds fit 64 bits: a larger
// one was never written, and reading it would wrap.
inline constexpr qint64 maxStoredSeconds = std::numeric_limits<qint64>::max() / 1'000'000;

// Reads the members of the one JSON object a stored text holds, by name: the
// first of equal names counts, others are skipped with everything nested in
// them. The derived reader gets each named member's value through
// onString(index, text), onInteger(index, value) or onOther(index). A text
// that is not an object, or nests deeper than maxDepth, stops the parse.
template<typename Derived, size_t count>
class ObjectMembers
{
public:
    using Ch = char16_t;

    explicit ObjectMembers(const std::array<std::u16string_view, count> &names) : _names(names) {}

    bool Null() { return other(); }
    bool Bool(bool) { return other(); }
    bool Int(int value) { return integer(value); }
    bool Uint(unsigned value) { return integer(value); }
    bool Int64(int64_t value) { return integer(value); }
    bool Uint64(uint64_t value)
    {
        return value <= uint64_t(std::numeric_limits<qint64>::max()) ? integer(qint64(value)) : other();
    }
    bool Double(double) { return other(); } // a real such as 25.0 is no integer here
    bool RawNumber(const Ch *, rapidjson::SizeType, bool) { return other(); }
    bool String(const Ch *text, rapidjson::SizeType length, bool)
    {
        if (_depth == 0)
            return false;
        if (const int member = takeMember(); member >= 0)
            self().onString(member, QStringView(text, qsizetype(length)));
        return true;
    }
    bool Key(const Ch *text, rapidjson::SizeType length, bool)
    {
        if (_depth != 1)
            return true;
        _member = -1;
        const std::u16string_view key(text, length);
        for (size_t i = 0; i < count; ++i) {
            if (_names[i] == key) {
                if (!(_seen & (1u << i))) {
                    _seen |= 1u << i;
                    _member = int(i);
                }
                break;
            }
        }
        return true;
    }
    bool StartObject() { return open(); }
    bool EndObject(rapidjson::SizeType) { return --_depth >= 0; }
    bool StartArray() { return _depth > 0 && open(); }
    bool EndArray(rapidjson::SizeType) { return --_depth >= 0; }

private:
    Derived &self() { return static_cast<Derived &>(*this); }

    // The named member whose value comes now, once; -1 for any other value.
    int takeMember()
    {
        const int member = _depth == 1 ? _member : -1;
        if (_depth == 1)
            _member = -1;
        return member;
    }
    bool other()
    {
        if (_depth == 0)
            return false;
        if (const int member = takeMember(); member >= 0)
            self().onOther(member);
        return true;
    }
    bool integer(qint64 value)
    {
        if (_depth == 0)
            return false;
        if (const int member = takeMember(); member >= 0)
            self().onInteger(member, value);
        return true;
    }
    bool open()
    {
        if (_depth >= maxDepth)
            return false;
        if (_depth > 0) {
            if (const int member = takeMember(); member >= 0)
                self().onOther(member);
        }
        ++_depth;
        return true;
    }

    const std::array<std::u16string_view, count> &_names;
    int _depth = 0;
    int _member = -1;
    unsigned _seen = 0;
};

// Parses a whole stored text: one value, then only blanks. The parse is
// iterative, so no nesting can exhaust the stack.
template<typename Handler>
bool parseText(QStringView text, Handler &handler)
{
    TextStream stream(text);
    LongNumbersShortened<TextStream> numbers(stream);
    LoneSurrogatesReplaced<LongNumbersShortened<TextStream>> filtered(numbers);
    rapidjson::GenericReader<Utf16, Utf16> reader;
    constexpr unsigned flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseValidateEncodingFlag;
    if (reader.Parse<flags>(filtered, handler).IsError())
        return false;
    for (qsizetype i = qsizetype(filtered.Tell()); i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
    }
    return true;
}

} // namespace JsonText
