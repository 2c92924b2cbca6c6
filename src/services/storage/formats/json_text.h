// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the readers of the stored JSON texts share: streams the parser reads
// from, and the rule for lone surrogate escapes. Only QtCore and RapidJSON.

#include <QStringView>

#include <rapidjson/encodings.h>

#include <cstddef>

namespace JsonText {

// RapidJSON works on QString's UTF-16 directly.
using Utf16 = rapidjson::UTF16<char16_t>;

// A stored value is at most an object holding lists; anything nested deeper
// than this is no text the application wrote, and its parse stops there.
constexpr int maxDepth = 16;

// A QString's text as a parser input. A NUL ends it, as it ends any JSON text.
class TextStream
{
public:
    using Ch = char16_t;

    explicit TextStream(QStringView text)
        : _begin(text.utf16()), _current(_begin), _end(_begin + text.size())
    {
    }

    Ch Peek() const { return _current < _end ? *_current : Ch(0); }
    Ch Take() { return _current < _end ? *_current++ : Ch(0); }
    size_t Tell() const { return size_t(_current - _begin); }
    // The character `ahead` places after the next one; NUL past the end.
    Ch PeekAt(size_t ahead) const { return ahead < size_t(_end - _current) ? _current[ahead] : Ch(0); }

    // Only needed for parsing in place, which is not done here.
    Ch *PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    size_t PutEnd(Ch *) { return 0; }

private:
    const Ch *_begin;
    const Ch *_current;
    const Ch *_end;
};

// A number RapidJSON cannot hold (1e400, even 0e400, or four hundred digits)
// stops its parse, and with it the whole text, although such a number only ever
// stands where nothing reads it: in a member or under a key the application does
// not know. This filter hands the parser a number of the same kind that it can
// hold: digits past the twentieth of the integer part or of the fraction, and past
// the second of the exponent, are left out, and an integer that lost digits gets
// ".0", so that it still reads as no 64-bit integer, as it did before. Tell()
// counts in the original text, so that a value kept as written is copied from
// its original place, byte for byte.
template<typename Base>
class LongNumbersShortened
{
public:
    using Ch = typename Base::Ch;

    explicit LongNumbersShortened(Base &base) : _base(base) {}

    Ch Peek() const { return _next(); }
    Ch Take()
    {
        const Ch c = _next();
        if (_injecting > 0)
            --_injecting;
        else
            _base.Take();
        _track(c);
        return c;
    }
    size_t Tell() const { return _base.Tell(); }
    // Only asked for inside a string, where nothing is changed.
    Ch PeekAt(size_t ahead) const { return _base.PeekAt(ahead); }

    Ch *PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    size_t PutEnd(Ch *) { return 0; }

private:
    enum class Part { None, Sign, Integer, Fraction, ExponentStart, Exponent };
    static constexpr int maxDigits = 20;
    static constexpr int maxExponentDigits = 2;

    static bool isDigit(Ch c) { return c >= Ch('0') && c <= Ch('9'); }

    // The next character the parser gets, after leaving out the digits to drop.
    Ch _next() const
    {
        for (;;) {
            if (_injecting > 0)
                return _injecting == 2 ? Ch('.') : Ch('0');
            const Ch c = _base.Peek();
            if (_inString)
                return c;
            if (isDigit(c)) {
                const bool tooMany = ((_part == Part::Integer || _part == Part::Fraction) && _digits >= maxDigits)
                                     || (_part == Part::Exponent && _digits >= maxExponentDigits);
                if (!tooMany)
                    return c;
                _base.Take();
                _integerShortened = _integerShortened || _part == Part::Integer;
                continue;
            }
            if (_integerShortened && c != Ch('.') && c != Ch('e') && c != Ch('E')) {
                _integerShortened = false;
                _injecting = 2;
                continue;
            }
            return c;
        }
    }

    void _track(Ch c)
    {
        if (_inString) {
            if (_escaped)
                _escaped = false;
            else if (c == Ch('\\'))
                _escaped = true;
            else if (c == Ch('"'))
                _inString = false;
            return;
        }
        const bool digit = isDigit(c);
        switch (_part) {
        case Part::None:
        case Part::Sign:
            _part = digit ? Part::Integer : c == Ch('-') && _part == Part::None ? Part::Sign : Part::None;
            _digits = digit ? 1 : 0;
            break;
        case Part::Integer:
        case Part::Fraction:
            if (digit) {
                ++_digits;
            } else if (c == Ch('.') && _part == Part::Integer) {
                _part = Part::Fraction;
                _digits = 0;
            } else {
                _part = c == Ch('e') || c == Ch('E') ? Part::ExponentStart : Part::None;
            }
            break;
        case Part::ExponentStart:
            if (digit) {
                _part = Part::Exponent;
                _digits = 1;
            } else if (c != Ch('+') && c != Ch('-')) {
                _part = Part::None;
            }
            break;
        case Part::Exponent:
            if (digit)
                ++_digits;
            else
                _part = Part::None;
            break;
        }
        if (c == Ch('"'))
            _inString = true;
    }

    Base &_base;
    Part _part = Part::None;
    int _digits = 0;
    mutable int _injecting = 0; // characters of ".0" still to hand out
    mutable bool _integerShortened = false;
    bool _inString = false;
    bool _escaped = false;
};

// An escape of a lone surrogate ("\udc00", or "\ud800" without a low half
// after it) reads as "\ufffd", the replacement character, in every build: the
// writer stores a lone surrogate the same way. Left to the parser, the one
// would stop it and the other trip an assertion. The escape has the same
// length either way, so positions in the text stay those of the original.
template<typename Base>
class LoneSurrogatesReplaced
{
public:
    using Ch = typename Base::Ch;

    explicit LoneSurrogatesReplaced(Base &base) : _base(base) {}

    Ch Peek() const { return _replacing > 0 ? replacement() : _base.Peek(); }
    Ch Take()
    {
        if (_replacing > 0) {
            const Ch c = replacement();
            --_replacing;
            _escaped = false;
            _base.Take();
            return c;
        }
        const Ch c = _base.Take();
        if (_escaped)
            _escaped = false;
        else if (c == '"')
            _inString = !_inString;
        else if (c == '\\' && _inString)
            _escapeStarts();
        return c;
    }
    size_t Tell() const { return _base.Tell(); }

    Ch *PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    size_t PutEnd(Ch *) { return 0; }

private:
    static constexpr char replacementEscape[] = "ufffd";

    Ch replacement() const { return Ch(replacementEscape[5 - _replacing]); }

    // The four hex digits `from` places ahead as a number; -1 if they are not.
    int hex4(size_t from) const
    {
        int value = 0;
        for (size_t i = from; i < from + 4; ++i) {
            const unsigned c = unsigned(_base.PeekAt(i));
            const int digit = c >= '0' && c <= '9' ? int(c - '0')
                            : c >= 'a' && c <= 'f' ? int(c - 'a' + 10)
                            : c >= 'A' && c <= 'F' ? int(c - 'A' + 10)
                                                   : -1;
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        return value;
    }

    // A backslash in a string has just been taken.
    void _escapeStarts()
    {
        _escaped = true;
        if (_base.PeekAt(0) != 'u')
            return;
        const int unit = hex4(1);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (low && _lowHalfComes) {
            _lowHalfComes = false;
            return;
        }
        if (high && _base.PeekAt(5) == '\\' && _base.PeekAt(6) == 'u') {
            const int next = hex4(7);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                _lowHalfComes = true;
                return;
            }
        }
        if (high || low)
            _replacing = 5; // "u" and the four digits
    }

    Base &_base;
    int _replacing = 0;
    bool _inString = false;
    bool _escaped = false;
    bool _lowHalfComes = false;
};

} // namespace JsonText
