// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preferences_file.h"

#include "json_text.h"
#include "store_keys.h"

#include <rapidjson/reader.h>
#include <rapidjson/writer.h>

#include <cstring>
#include <optional>

// The file is read and written with RapidJSON, straight from and into QString's
// UTF-16: QJsonDocument took about twice as long to load and to save a record
// of 10,000 attempts (bench/README.md).
using JsonText::Utf16;

namespace {

// Feeds the parser from the device in small pieces, so that loading a long
// record does not first copy the whole file into memory.
class DeviceInputStream
{
public:
    using Ch = char;

    explicit DeviceInputStream(QIODevice &device) : _device(device)
    {
        _fill();
        // Editors may start the file with a byte-order mark; it is no part of the JSON.
        if (_end - _current >= 3 && std::memcmp(_current, "\xEF\xBB\xBF", 3) == 0) {
            _current += 3;
            _taken = 3;
        }
    }

    Ch Peek() const { return _current < _end ? *_current : '\0'; }
    Ch Take()
    {
        if (_current == _end)
            return '\0';
        const Ch c = *_current++;
        ++_taken;
        if (_current == _end)
            _fill();
        return c;
    }
    size_t Tell() const { return _taken; }
    Ch PeekAt(size_t ahead)
    {
        if (size_t(_end - _current) <= ahead)
            _fill();
        return size_t(_end - _current) > ahead ? _current[ahead] : '\0';
    }
    bool readFailed() const { return _readFailed; }
    // The parser takes a NUL for the end of the text; a JSON text never holds one.
    bool sawNul() const { return _sawNul; }

    Ch *PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    size_t PutEnd(Ch *) { return 0; }

private:
    // Keeps what is left and reads more behind it.
    void _fill()
    {
        const size_t kept = size_t(_end - _current);
        std::memmove(_buffer, _current, kept);
        _current = _buffer;
        _end = _buffer + kept;
        if (_atEnd)
            return;
        const qint64 read = _device.read(_end, qint64(sizeof _buffer - kept));
        _readFailed = _readFailed || read < 0;
        _atEnd = read <= 0;
        if (read > 0) {
            _sawNul = _sawNul || std::memchr(_end, 0, size_t(read)) != nullptr;
            _end += read;
        }
    }

    QIODevice &_device;
    char _buffer[64 * 1024];
    char *_current = _buffer;
    char *_end = _buffer;
    size_t _taken = 0;
    bool _atEnd = false;
    bool _readFailed = false;
    bool _sawNul = false;
};

using NumbersStream = JsonText::LongNumbersShortened<DeviceInputStream>;
using FilteredStream = JsonText::LoneSurrogatesReplaced<NumbersStream>;

// Deeper than a list in the object is only ever a value kept as it was.
constexpr int maxFileDepth = 64;

// One top-level entry as parsed: a value of the types the store holds, or the
// place in the file of a value it keeps as written.
struct ParsedEntry
{
    QString key;
    std::optional<PreferencesFile::Value> value;
    size_t from = 0; // just after the key
    size_t to = 0;   // just after the value
};

// Collects the entries while the file is parsed, with no document in between.
class EntriesReader
{
public:
    using Ch = Utf16::Ch;

    explicit EntriesReader(const FilteredStream &stream) : _stream(stream) {}

    QList<ParsedEntry> entries;

    bool Null() { return scalar(std::nullopt); }
    bool Bool(bool value) { return scalar(PreferencesFile::Value(value)); }
    bool Int(int) { return scalar(std::nullopt); }
    bool Uint(unsigned) { return scalar(std::nullopt); }
    bool Int64(int64_t) { return scalar(std::nullopt); }
    bool Uint64(uint64_t) { return scalar(std::nullopt); }
    bool Double(double) { return scalar(std::nullopt); }
    bool RawNumber(const Ch *, rapidjson::SizeType, bool) { return scalar(std::nullopt); }
    bool String(const Ch *text, rapidjson::SizeType length, bool)
    {
        if (_depth == 2 && _listOfTexts) {
            _list.append(toQString(text, length));
            return true;
        }
        return scalar(PreferencesFile::Value(toQString(text, length)));
    }
    bool Key(const Ch *text, rapidjson::SizeType length, bool)
    {
        if (_depth == 1) {
            _key = toQString(text, length);
            _from = _stream.Tell();
        }
        return true;
    }
    bool StartObject()
    {
        if (_depth == 0) {
            _depth = 1;
            return true;
        }
        _listOfTexts = false;
        return open();
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray()
    {
        if (_depth == 0)
            return false;
        if (_depth == 1) {
            _listOfTexts = true;
            _list = QStringList();
        } else {
            _listOfTexts = false;
        }
        return open();
    }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    static QString toQString(const Ch *text, rapidjson::SizeType length)
    {
        return QString(reinterpret_cast<const QChar *>(text), qsizetype(length));
    }

    bool scalar(std::optional<PreferencesFile::Value> value)
    {
        if (_depth == 0)
            return false;
        if (_depth == 1)
            entries.append({_key, std::move(value), _from, _stream.Tell()});
        else if (_depth == 2)
            _listOfTexts = false;
        return true;
    }
    bool open()
    {
        if (_depth >= maxFileDepth)
            return false;
        ++_depth;
        return true;
    }
    bool close()
    {
        --_depth;
        if (_depth == 1) {
            std::optional<PreferencesFile::Value> value;
            if (_listOfTexts)
                value = std::move(_list);
            // The iterative parser takes the closing bracket after this call.
            entries.append({_key, std::move(value), _from, _stream.Tell() + 1});
            _list = QStringList();
            _listOfTexts = false;
        }
        return _depth >= 0;
    }

    const FilteredStream &_stream;
    int _depth = 0;
    QString _key;
    size_t _from = 0;
    bool _listOfTexts = false;
    QStringList _list;
};

// The value's JSON text as the file holds it: what follows the key, less the
// blanks and the colon in front.
std::optional<QByteArray> readValueText(QIODevice &device, size_t from, size_t to)
{
    if (!device.seek(qint64(from)))
        return std::nullopt;
    const QByteArray text = device.read(qint64(to - from));
    if (text.size() != qsizetype(to - from))
        return std::nullopt;
    qsizetype start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\n'
                                   || text[start] == '\r' || text[start] == ':'))
        ++start;
    return text.mid(start);
}

// Hands the writer's output to the device in small pieces.
class DeviceOutputStream
{
public:
    using Ch = char;

    explicit DeviceOutputStream(QIODevice &device) : _device(device) {}

    void Put(Ch c)
    {
        if (_used == sizeof _buffer)
            Flush();
        _buffer[_used++] = c;
    }
    void Flush()
    {
        _failed = _failed || _device.write(_buffer, qint64(_used)) != qint64(_used);
        _used = 0;
    }
    bool failed() const { return _failed; }

private:
    QIODevice &_device;
    char _buffer[64 * 1024];
    size_t _used = 0;
    bool _failed = false;
};

// What RapidJSON's writer asks of an output stream besides Put(). Its own
// generic versions are declared after the encodings that call them, so the
// encodings find only these, by argument-dependent lookup.
[[maybe_unused]] void PutReserve(DeviceOutputStream &, size_t) {}
[[maybe_unused]] void PutUnsafe(DeviceOutputStream &stream, char c)
{
    stream.Put(c);
}

class EntriesWriter : public rapidjson::Writer<DeviceOutputStream, Utf16, rapidjson::UTF8<>>
{
public:
    using Writer::Writer;

    // A member's value, as JSON text in UTF-8 that is written unchanged.
    void rawValue(const QByteArray &json)
    {
        Prefix(rapidjson::kObjectType);
        for (const char c : json)
            os_->Put(c);
        EndValue(true);
    }
};

} // namespace

namespace PreferencesFile {

bool hasExpectedType(const QString &key, const Value &value)
{
    for (const StoreKeys::Key &known : StoreKeys::all) {
        if (key != known.name)
            continue;
        switch (known.type) {
        case StoreKeys::Type::Boolean:
            return std::holds_alternative<bool>(value);
        case StoreKeys::Type::Text:
            return std::holds_alternative<QString>(value);
        case StoreKeys::Type::TextList:
            return std::holds_alternative<QStringList>(value);
        }
    }
    return true;
}

Decoded<Contents, ReadProblem> read(QIODevice &device)
{
    using Result = Decoded<Contents, ReadProblem>;
    Contents contents;
    DeviceInputStream stream(device);
    NumbersStream numbers(stream);
    FilteredStream filtered(numbers);
    rapidjson::GenericReader<rapidjson::UTF8<>, Utf16> reader;
    EntriesReader parsed(filtered);
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    const bool wellFormed = !reader.Parse<flags>(filtered, parsed).IsError();
    if (stream.readFailed())
        return Result::refused(ReadProblem::DeviceFailed);
    if (!wellFormed || stream.sawNul())
        return Result::refused(ReadProblem::NotOneObject);

    for (ParsedEntry &entry : parsed.entries) {
        if (entry.value && hasExpectedType(entry.key, *entry.value)) {
            contents.entries.insert(entry.key, std::move(*entry.value));
            continue;
        }
        const std::optional<QByteArray> text = readValueText(device, entry.from, entry.to);
        if (!text)
            return Result::refused(ReadProblem::DeviceFailed);
        // A raw value is a known type only under a key of the application.
        if (!entry.value && hasExpectedType(entry.key, RawJson{}))
            contents.entries.insert(entry.key, RawJson{*text});
        else
            contents.misfits.append({entry.key, *text});
    }
    return {std::move(contents)};
}

bool write(const Entries &entries, QIODevice &device)
{
    DeviceOutputStream stream(device);
    EntriesWriter writer(stream);
    const auto writeString = [&writer](const QString &text) {
        // A lone surrogate cannot be written as UTF-8; Qt's encoder stores it as "?".
        const QString valid = QStringView(text).isValidUtf16() ? text : QString::fromUtf8(text.toUtf8());
        writer.String(reinterpret_cast<const char16_t *>(valid.utf16()), rapidjson::SizeType(valid.size()));
    };
    writer.StartObject();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        writeString(it.key());
        std::visit(
            [&](const auto &value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>) {
                    writer.Bool(value);
                } else if constexpr (std::is_same_v<T, QString>) {
                    writeString(value);
                } else if constexpr (std::is_same_v<T, QStringList>) {
                    writer.StartArray();
                    for (const QString &element : value)
                        writeString(element);
                    writer.EndArray();
                } else {
                    writer.rawValue(value.text);
                }
            },
            it.value());
    }
    writer.EndObject();
    stream.Flush();
    return !stream.failed();
}

} // namespace PreferencesFile
