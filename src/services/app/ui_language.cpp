// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {
const QString catalogueFolder = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("brevia");
const QString separator = QStringLiteral("_");
const QString fallback = QStringLiteral("en");
}

UiLanguage::UiLanguage(const QString &code)
{
    if (code.isEmpty() ? _translator.load(QLocale::system(), prefix, separator, catalogueFolder)
                       : _translator.load(prefix + separator + fileName(code), catalogueFolder, separator)) {
        _name = QFileInfo(_translator.filePath()).completeBaseName().mid(prefix.size() + separator.size());
        return;
    }
    if (_translator.load(prefix + separator + fallback, catalogueFolder))
        _name = fallback;
}

QString UiLanguage::fileName(const QString &code)
{
    // A pseudo-locale's region (XA, XB) is no country QLocale knows, and it
    // would read "en-XA" as plain English: the code is taken as its file's name.
    // "pt-BR.UTF-8" and "de_DE@euro" name the files brevia_pt_BR and brevia_de_DE
    // (which falls back on brevia_de).
    QString name = code;
    name.replace(u'-', u'_');
    if (const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[.@]"))); end >= 0)
        name.truncate(end);
    return name;
}

void UiLanguage::install()
{
    QCoreApplication::installTranslator(&_translator);
    // Qt's own convention: a right-to-left catalogue translates this message to "RTL".
    const bool rightToLeft =
        QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}
