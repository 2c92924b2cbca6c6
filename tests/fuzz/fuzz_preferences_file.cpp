// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading a preferences file: whatever the file holds, reading it neither
// crashes nor hangs, and what the store writes from it reads back the same.

#include "fuzz_check.h"
#include "preferences_file.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

namespace {

Decoded<PreferencesFile::Contents, PreferencesFile::ReadProblem> readBytes(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return PreferencesFile::read(buffer);
}

QByteArray writeBytes(const PreferencesFile::Entries &entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FUZZ_CHECK(PreferencesFile::write(entries, buffer));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = readBytes(file);
    if (!read)
        return 0;
    const PreferencesFile::Contents &contents = *read;
    for (auto it = contents.entries.constBegin(); it != contents.entries.constEnd(); ++it)
        FUZZ_CHECK(PreferencesFile::hasExpectedType(it.key(), it.value()));

    // The store writes its entries (the misfits set aside); that file reads
    // back to the same entries, and writing those again gives the same file.
    const QByteArray written = writeBytes(contents.entries);
    const auto reread = readBytes(written);
    FUZZ_CHECK(reread);
    FUZZ_CHECK(reread->misfits.isEmpty());
    FUZZ_CHECK(reread->entries == contents.entries);
    const auto again = readBytes(writeBytes(reread->entries));
    FUZZ_CHECK(again && again->entries == reread->entries);
    return 0;
}
