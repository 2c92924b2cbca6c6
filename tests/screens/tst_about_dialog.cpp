// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_dialog.h"
#include "command_line.h"
#include "preferences_store.h"
#include "test_support.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Takes the file: addresses QDesktopServices would hand to the desktop.
class FolderOpener : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestAboutDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void namesVersionSummaryAndLicence();
    void listsWhatIsBuiltIn_data();
    void listsWhatIsBuiltIn();
    void dataFolderIsTheStoresFolder();
    void openDataFolder_data();
    void openDataFolder();

private:
    FolderOpener _opener;
};

void TestAboutDialog::initTestCase()
{
    TestSupport::useTestStore();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &_opener, "open");
}

void TestAboutDialog::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestAboutDialog::cleanup()
{
    _opener.opened.clear();
}

void TestAboutDialog::namesVersionSummaryAndLicence()
{
    AboutDialogState about;
    QCOMPARE(about.version(), CommandLine::version());
    QVERIFY(!about.summary().isEmpty());
    QCOMPARE(about.summary(), CommandLine::summary());
    QVERIFY2(about.licenseName().contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(about.licenseName()));
    // The whole text, not a summary of it.
    const QString text = about.licenseText();
    QVERIFY(text.trimmed().startsWith(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
    QVERIFY(text.contains(QStringLiteral("Version 3, 29 June 2007")));
    QVERIFY(text.contains(QStringLiteral("END OF TERMS AND CONDITIONS")));
    // Paragraphs, not the file's 72-character lines, so the dialog can wrap them.
    QVERIFY(text.contains(QStringLiteral("The GNU General Public License is a free, copyleft license for software and "
                                         "other kinds of works.")));
    QVERIFY(!text.contains(QStringLiteral("\n\n\n")));
}

void TestAboutDialog::listsWhatIsBuiltIn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("license");

    QTest::newRow("Qt, as it runs") << QStringLiteral("Qt %1").arg(QLatin1String(qVersion()))
                                    << QStringLiteral("LGPL-3.0-only");
    QTest::newRow("RapidJSON") << QStringLiteral("RapidJSON 1.1.0") << QStringLiteral("MIT");
    QTest::newRow("text font") << QStringLiteral("Roboto") << QStringLiteral("Apache-2.0");
    QTest::newRow("icon font") << QStringLiteral("Material Icons") << QStringLiteral("Apache-2.0");
}

void TestAboutDialog::listsWhatIsBuiltIn()
{
    QFETCH(QString, name);
    QFETCH(QString, license);

    const QVariantList components = AboutDialogState().components();
    const auto found = std::find_if(components.cbegin(), components.cend(), [&](const QVariant &component) {
        return component.toMap().value(QStringLiteral("name")).toString() == name;
    });
    QVERIFY2(found != components.cend(), qPrintable(name));
    QCOMPARE(found->toMap().value(QStringLiteral("license")).toString(), license);
    QVERIFY(!found->toMap().value(QStringLiteral("role")).toString().isEmpty());
}

void TestAboutDialog::dataFolderIsTheStoresFolder()
{
    AboutDialogState about;
    QCOMPARE(about.dataFolder(), QFileInfo(PreferencesStore::defaultFilePath()).absolutePath());

    QSignalSpy changed(&about, &AboutDialogState::dataFolderChanged);
    about.setDataFolder(QStringLiteral("/elsewhere"));
    about.setDataFolder(QStringLiteral("/elsewhere"));
    QCOMPARE(changed.size(), 1);
}

void TestAboutDialog::openDataFolder_data()
{
    QTest::addColumn<QString>("folder"); // under a temporary folder
    QTest::addColumn<bool>("opens");

    QTest::newRow("existing") << QString() << true;
    // Nothing stored yet: the folder is made, so there is something to show.
    QTest::newRow("not made yet") << QStringLiteral("data/Brevia/Brevia") << true;
    QTest::newRow("cannot be made") << QStringLiteral("file/Brevia") << false;
}

void TestAboutDialog::openDataFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, opens);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(TestSupport::writeFile(root.filePath(QStringLiteral("file")), "not a folder"));
    const QString path = folder.isEmpty() ? root.path() : root.filePath(folder);

    AboutDialogState about;
    about.setDataFolder(path);
    QCOMPARE(about.openDataFolder(), opens);
    QCOMPARE(QFileInfo(path).isDir(), opens);
    QCOMPARE(_opener.opened, opens ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>{});
}

QTEST_MAIN(TestAboutDialog)
#include "tst_about_dialog.moc"
