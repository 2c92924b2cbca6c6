#include "preferences_store.h"

#include "console.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

#include <rapidjson/reader.h>
#include <rapidjson/writer.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

struct Shared
{
    PreferencesStore *store = nullptr;
    // Requests waiting for the next delivery. Each has its own promise, because a
    // QFuture carries one continuation only.
    std::vector<QPromise<PreferencesStore *>> waiting;
    bool deliveryScheduled = false;
};

Shared &shared()
{
    static Shared instance;
    return instance;
}

void runLater(QObject *context, std::function<void()> work)
{
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

// The file is read and written with RapidJSON, straight from and into QString's
// UTF-16: QJsonDocument took about twice as long to load and to save a record
// of 10,000 attempts (bench/README.md).
using Utf16 = rapidjson::UTF16<char16_t>;

// Builds the entries while the file is parsed, with no document in between:
// a JSON object whose values are booleans, texts or lists of texts. Anything
// else (a number, null, a nested object) stops the parse.
class EntriesReader : public rapidjson::BaseReaderHandler<Utf16, EntriesReader>
{
public:
    QHash<QString, PreferencesStore::Value> entries;

    bool Default() { return false; }
    bool StartObject() { return _depth++ == 0; }
    bool EndObject(rapidjson::SizeType) { return --_depth == 0; }
    bool Key(const Ch *text, rapidjson::SizeType length, bool)
    {
        _key = toQString(text, length);
        return true;
    }
    bool Bool(bool value)
    {
        if (_inList || _depth != 1)
            return false;
        entries.insert(_key, value);
        return true;
    }
    bool String(const Ch *text, rapidjson::SizeType length, bool)
    {
        if (_inList)
            _list.append(toQString(text, length));
        else if (_depth == 1)
            entries.insert(_key, toQString(text, length));
        else
            return false;
        return true;
    }
    bool StartArray()
    {
        if (_inList || _depth != 1)
            return false;
        _inList = true;
        _list = QStringList();
        return true;
    }
    bool EndArray(rapidjson::SizeType)
    {
        _inList = false;
        entries.insert(_key, std::move(_list));
        return true;
    }

private:
    static QString toQString(const Ch *text, rapidjson::SizeType length)
    {
        return QString(reinterpret_cast<const QChar *>(text), qsizetype(length));
    }

    int _depth = 0;
    bool _inList = false;
    QString _key;
    QStringList _list;
};

// Feeds the parser from the file in small pieces, so that loading a long
// record does not first copy the whole file into memory.
class FileInputStream
{
public:
    using Ch = char;

    explicit FileInputStream(QFile &file) : _file(file) { _fill(); }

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
    bool readFailed() const { return _readFailed; }
    // The parser takes a NUL for the end of the text; a JSON text never holds one.
    bool sawNul() const { return _sawNul; }

    // Only needed for parsing in place, which is not done here.
    Ch *PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    size_t PutEnd(Ch *) { return 0; }

private:
    void _fill()
    {
        const qint64 read = _file.read(_buffer, sizeof _buffer);
        _readFailed = _readFailed || read < 0;
        _current = _buffer;
        _end = _buffer + std::max<qint64>(read, 0);
        _sawNul = _sawNul || std::memchr(_buffer, 0, size_t(_end - _buffer)) != nullptr;
    }

    QFile &_file;
    char _buffer[64 * 1024];
    const char *_current = _buffer;
    const char *_end = _buffer;
    size_t _taken = 0;
    bool _readFailed = false;
    bool _sawNul = false;
};

// Hands the writer's output to the file in small pieces. QSaveFile remembers a
// failed write and then refuses to commit.
class FileOutputStream
{
public:
    using Ch = char;

    explicit FileOutputStream(QSaveFile &file) : _file(file) {}

    void Put(Ch c)
    {
        if (_used == sizeof _buffer)
            Flush();
        _buffer[_used++] = c;
    }
    void Flush()
    {
        _file.write(_buffer, qint64(_used));
        _used = 0;
    }

private:
    QSaveFile &_file;
    char _buffer[64 * 1024];
    size_t _used = 0;
};

// What RapidJSON's writer asks of an output stream besides Put().
void PutReserve(FileOutputStream &, size_t) {}
void PutUnsafe(FileOutputStream &stream, char c)
{
    stream.Put(c);
}

// The entries as one compact JSON object in UTF-8.
void writeEntries(const QHash<QString, PreferencesStore::Value> &entries, FileOutputStream &stream)
{
    rapidjson::Writer<FileOutputStream, Utf16, rapidjson::UTF8<>> writer(stream);
    const auto writeString = [&writer](const QString &text) {
        // A lone surrogate cannot be written as UTF-8; it is stored as U+FFFD.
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
                } else {
                    writer.StartArray();
                    for (const QString &element : value)
                        writeString(element);
                    writer.EndArray();
                }
            },
            it.value());
    }
    writer.EndObject();
    stream.Flush();
}

// Keeps an unreadable file beside the store so that nothing the user had is
// lost when the store starts again from empty.
QString keepAsBackup(const QString &filePath)
{
    const QString stem = filePath + QStringLiteral(".broken-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    QString backup = stem;
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(filePath, backup))
        return {};
    return backup;
}

// QSaveFile syncs the file itself; the rename is only durable once its
// directory is synced as well.
void syncDirectory(const QString &directory)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(directory);
#endif
}

template<typename T>
std::optional<T> typedValue(const QHash<QString, PreferencesStore::Value> &entries, const QString &key,
                            const char *typeName)
{
    const auto it = entries.constFind(key);
    if (it == entries.constEnd())
        return std::nullopt;
    if (const T *value = std::get_if<T>(&it.value()))
        return *value;
    throw PreferencesTypeError("The preference \"" + key.toStdString() + "\" is not " + typeName);
}

} // namespace

PreferencesStore::PreferencesStore(QString filePath, QHash<QString, Value> entries)
    : _filePath(std::move(filePath)), _entries(std::move(entries))
{
}

QString PreferencesStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/preferences.json");
}

QFuture<PreferencesStore *> PreferencesStore::obtain()
{
    Shared &state = shared();
    QPromise<PreferencesStore *> promise;
    promise.start();
    QFuture<PreferencesStore *> future = promise.future();
    state.waiting.push_back(std::move(promise));
    if (!state.deliveryScheduled) {
        state.deliveryScheduled = true;
        runLater(QCoreApplication::instance(), &PreferencesStore::_deliverObtained);
    }
    return future;
}

void PreferencesStore::_deliverObtained()
{
    Shared &state = shared();
    state.deliveryScheduled = false;
    std::vector<QPromise<PreferencesStore *>> waiting = std::move(state.waiting);
    state.waiting.clear();
    try {
        if (!state.store)
            state.store = _load(defaultFilePath());
        for (QPromise<PreferencesStore *> &promise : waiting) {
            promise.addResult(state.store);
            promise.finish();
        }
    } catch (const PreferencesLoadError &) {
        const std::exception_ptr error = std::current_exception();
        for (QPromise<PreferencesStore *> &promise : waiting) {
            promise.setException(error);
            promise.finish();
        }
    }
}

PreferencesStore *PreferencesStore::_load(const QString &filePath)
{
    QFile file(filePath);
    if (!file.exists())
        return new PreferencesStore(filePath, {});
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw PreferencesLoadError("Cannot open " + filePath.toStdString() + ": " + file.errorString().toStdString());
    // A JSON object of booleans, texts and lists of texts, in valid UTF-8.
    FileInputStream stream(file);
    rapidjson::GenericReader<rapidjson::UTF8<>, Utf16> reader;
    EntriesReader entries;
    const bool parsed = !reader.Parse<rapidjson::kParseValidateEncodingFlag>(stream, entries).IsError();
    if (stream.readFailed())
        throw PreferencesLoadError("Cannot read " + filePath.toStdString() + ": " + file.errorString().toStdString());
    if (parsed && !stream.sawNul() && stream.Peek() == '\0')
        return new PreferencesStore(filePath, std::move(entries.entries));
    file.close();

    const QString backup = keepAsBackup(filePath);
    if (backup.isEmpty())
        throw PreferencesLoadError("Cannot read " + filePath.toStdString() + " and cannot move it aside");
    Console::writeLine(QStringLiteral("The preferences file %1 could not be read; it was kept as %2 and the "
                                      "preferences start empty.")
                           .arg(filePath, backup));
    return new PreferencesStore(filePath, {});
}

void PreferencesStore::discardShared()
{
    Shared &state = shared();
    if (!state.store)
        return;
    if (state.store->_saveScheduled)
        state.store->_save();
    delete state.store;
    state.store = nullptr;
}

void PreferencesStore::settle(int timeoutMs)
{
    const Shared &state = shared();
    const auto busy = [&state] {
        return state.deliveryScheduled || !state.waiting.empty() || (state.store && state.store->_saveScheduled);
    };
    QDeadlineTimer deadline(timeoutMs);
    while (busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

std::optional<bool> PreferencesStore::getBool(const QString &key) const
{
    return typedValue<bool>(_entries, key, "a boolean");
}

std::optional<QString> PreferencesStore::getString(const QString &key) const
{
    return typedValue<QString>(_entries, key, "a text");
}

std::optional<QStringList> PreferencesStore::getStringList(const QString &key) const
{
    return typedValue<QStringList>(_entries, key, "a list of texts");
}

bool PreferencesStore::contains(const QString &key) const
{
    return _entries.contains(key);
}

QFuture<void> PreferencesStore::setBool(const QString &key, bool value)
{
    return _set(key, value);
}

QFuture<void> PreferencesStore::setString(const QString &key, const QString &value)
{
    return _set(key, value);
}

QFuture<void> PreferencesStore::setStringList(const QString &key, const QStringList &value)
{
    return _set(key, value);
}

QFuture<void> PreferencesStore::remove(const QString &key)
{
    _entries.remove(key);
    return _scheduleSave();
}

QFuture<void> PreferencesStore::_set(const QString &key, Value value)
{
    _entries.insert(key, std::move(value));
    return _scheduleSave();
}

QFuture<void> PreferencesStore::_scheduleSave()
{
    QPromise<void> promise;
    promise.start();
    QFuture<void> future = promise.future();
    _unsaved.push_back(std::move(promise));
    if (!_saveScheduled) {
        _saveScheduled = true;
        runLater(this, [this] { _save(); });
    }
    return future;
}

void PreferencesStore::_save()
{
    if (!_saveScheduled)
        return;
    _saveScheduled = false;
    std::vector<QPromise<void>> batch = std::move(_unsaved);
    _unsaved.clear();
    std::exception_ptr error;
    try {
        _writeFile();
    } catch (const PreferencesWriteError &) {
        error = std::current_exception();
    }
    for (QPromise<void> &promise : batch) {
        if (error)
            promise.setException(error);
        promise.finish();
    }
}

void PreferencesStore::_writeFile() const
{
    const QString directory = QFileInfo(_filePath).absolutePath();
    if (!QDir().mkpath(directory))
        throw PreferencesWriteError("Cannot create the folder " + directory.toStdString());
    QSaveFile file(_filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw PreferencesWriteError("Cannot write " + _filePath.toStdString() + ": " + file.errorString().toStdString());
    FileOutputStream stream(file);
    writeEntries(_entries, stream);
    if (!file.commit())
        throw PreferencesWriteError("Cannot save " + _filePath.toStdString() + ": " + file.errorString().toStdString());
    syncDirectory(directory);
}
