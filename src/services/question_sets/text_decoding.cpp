// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_decoding.h"

#include <QStringDecoder>

namespace {

// Turns the raw bytes of a file into text, or gives back a problem with a line number when they
// cannot be read exactly. A UTF-16 mark at the start sends the bytes to decodeUtf16(); anything
// else must hold no NUL byte and pass firstInvalidUtf8() before fromUtf8() converts it. The
// validity check has to come before the conversion, because Qt's UTF-8 conversion puts replacement
// characters in place of bad bytes instead of failing. Both paths meet again in one scan for
// control characters. lineAt() works on bytes as well as on decoded text, so a refusal can name
// its line at either stage.
QString saveAsUtf8()
{
    return ImportProblem::tr("save the file as UTF-8 and import it again");
}

// Shared by the byte scan and the scan of decoded text in decode(), so a NUL gets the same wording
// whichever of them meets it.
QString nulInText()
{
    return ImportProblem::tr("a NUL character, so this is no text file: binary data, or UTF-16 without a byte order "
                             "mark (save it as UTF-8)");
}

// The line (from 1) that holds position `end` of the text, counting line ends
// as TextLines does.
char16_t unitAt(const QString &text, qsizetype i) { return text[i].unicode(); }
// The cast to uchar keeps bytes from 0x80 up in the range 0x80 to 0xFF; where char is signed they
// would otherwise be sign-extended.
char16_t unitAt(const QByteArray &bytes, qsizetype i) { return uchar(bytes[i]); }

// Counts the line ends before `end`; the look-ahead is bounded by the whole text, not by `end`. In
// "a\r\nb\rc" with `end` 5 (the "c"), the "\r" at 1 is passed over because "\n" follows, the "\n"
// at 2 and the lone "\r" at 4 count, and the result is 3. It starts from the beginning each time,
// which is cheap enough as decode() calls it only once it has found a failure.
template<typename Text>
int lineAt(const Text &text, qsizetype end)
{
    const auto at = [&text](qsizetype i) { return unitAt(text, i); };
    int line = 1;
    for (qsizetype i = 0; i < end; ++i) {
        if (at(i) == u'\n' || (at(i) == u'\r' && (i + 1 >= text.size() || at(i + 1) != u'\n')))
            ++line;
    }
    return line;
}

// Pads with zeros up to `digits` but never cuts: 7 with four digits gives "0007", 0xE9 with two
// gives "E9".
QString hex(uint value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// Characters past U+FFFF take two UTF-16 units, a high surrogate (D800 to DBFF) and then a low one
// (DC00 to DFFF); either of them alone, or in the other order, is no character.
bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// Expects the two-byte mark to be there, as decode() has checked, and skips it. A file that holds
// nothing but the mark gives an empty text, not a failure.
std::optional<QString> decodeUtf16(const QByteArray &bytes, bool littleEndian, ImportProblem &problem)
{
    // The division drops an odd last byte here; the check of bytes.size() % 2 below reports it.
    const qsizetype units = (bytes.size() - 2) / 2;
    QString text(units, Qt::Uninitialized);
    // The text is created uninitialised, so the loop below must write each of its `units` places
    // before anything reads them.
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.constData()) + 2;
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned char first = in[2 * i], second = in[2 * i + 1];
        // Putting each unit together from two bytes makes the result independent of the machine's
        // own byte order and of alignment. The bytes 41 00 give 0x0041 ("A") when little endian
        // and 0x4100 when big endian.
        out[i] = littleEndian ? char16_t(first | second << 8) : char16_t(first << 8 | second);
    }
    // An odd byte count means the last unit is cut in half, so the break lies just after the last
    // whole unit. A bad surrogate found below lies earlier and replaces this position, so the
    // first break is the one reported.
    qsizetype broken = (bytes.size() % 2 != 0) ? units : -1;
    for (qsizetype i = 0; i < units; ++i) {
        if (isHighSurrogate(out[i]) && i + 1 < units && isLowSurrogate(out[i + 1])) {
            // Steps over the low half of a valid pair; otherwise the next round would take it for
            // a lone surrogate.
            ++i;
        } else if (isHighSurrogate(out[i]) || isLowSurrogate(out[i])) {
            broken = i;
            break;
        }
    }
    if (broken >= 0) {
        problem = {lineAt(text, broken), ImportProblem::tr("a broken UTF-16 character; %1").arg(saveAsUtf8())};
        return std::nullopt;
    }
    return text;
}

} // namespace

// Goes from one sequence to the next, and on failure returns the offset of the sequence's lead
// byte, even if a later byte of it is the wrong one: for E2 82 41 that is the offset of E2.
// Callers can pass a `from` past a byte order mark, but the offset returned still counts from the
// start of `bytes`.
qsizetype TextDecoding::firstInvalidUtf8(const QByteArray &bytes, qsizetype from)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = from;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // Only the second byte ever has a narrower range than 80 to BF, and only after the leads
        // E0, ED, F0 and F4. ED A0 80, for instance, would encode the surrogate U+D800 and fails
        // because A0 is above 9F.
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;  // overlong
            else if (lead == 0xED)
                high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;  // overlong
            else if (lead == 0xF4)
                high = 0x8F;  // past U+10FFFF
        } else {
            // Reached by a continuation byte with no lead (80 to BF), by C0 and C1, which could
            // only start overlong forms, and by F5 to FF, which no UTF-8 sequence starts with.
            return i;
        }
        // The length test must stay first: it stops the evaluation before data[i + 1] is read past
        // the end, and it also covers the bytes read in the loop below.
        if (size - i < length || data[i + 1] < low || data[i + 1] > high)
            return i;
        for (int k = 2; k < length; ++k) {
            // The top two bits of a continuation byte are 10, so masking with C0 must leave 80: AC
            // passes, 41 leaves 40 and fails.
            if ((data[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return -1;
}

QString TextDecoding::fromUtf8(const char *data, qsizetype size)
{
    // The plain conversion would drop a leading mark, so only text that starts with one takes the
    // decoder, whose ConvertInitialBom flag keeps it as U+FEFF.
    if (!QByteArrayView(data, size).startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(data, size);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(data, size));
}

// On failure `problem` is filled and nothing is returned; on success `problem` is left untouched.
// Empty input is a success with an empty text, so callers must test the optional and not the text.
std::optional<QString> TextDecoding::decode(const QByteArray &bytes, ImportProblem &problem)
{
    std::optional<QString> text;
    // The UTF-16 marks are looked for before the NUL check, since plain Latin text in UTF-16 has a
    // zero byte in nearly every unit and would be refused there.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        text = decodeUtf16(bytes, bytes.startsWith("\xFF\xFE"), problem);
        if (!text)
            return std::nullopt;
    } else {
        // No text in any encoding but UTF-16 and UTF-32 holds a NUL byte.
        const qsizetype nul = bytes.indexOf('\0');
        // NUL is valid UTF-8, so firstInvalidUtf8() would let it through; testing for it here also
        // gives the message that hints at UTF-16 without a mark.
        if (nul >= 0) {
            problem = {lineAt(bytes, nul), nulInText()};
            return std::nullopt;
        }
        // Only one mark is skipped. If a second follows directly, it belongs to the text, and
        // fromUtf8() keeps it.
        const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        const qsizetype invalid = firstInvalidUtf8(bytes, start);
        if (invalid >= 0) {
            problem = {lineAt(bytes, invalid),
                       ImportProblem::tr("byte 0x%1 is not UTF-8 (the file is in another encoding); %2")
                           .arg(hex(uchar(bytes.at(invalid)), 2), saveAsUtf8())};
            return std::nullopt;
        }
        text = fromUtf8(bytes.constData() + start, bytes.size() - start);
    }

    const QString &decoded = *text;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const char16_t c = decoded[i].unicode();
        // Only units below 0x20 are refused, apart from tab and the two line ends; U+007F and
        // above pass.
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            continue;
        const int line = lineAt(decoded, i);
        // Only UTF-16 input can get here with a NUL, as the other branch has already refused zero
        // bytes.
        if (c == 0)
            problem = {line, nulInText()};
        else
            problem = {line, ImportProblem::tr("control character U+%1, so this is no text file").arg(hex(c, 4))};
        return std::nullopt;
    }
    return text;
}
