// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_start.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QTest>

using Message = WindowSystemStart::Message;
// Checks how WindowSystemStart turns a failed start into one readable line and what becomes of
// messages logged meanwhile. The choice of the line is tested as a plain function of the held
// messages and the fatal text. The fatal path ends the process, so the test starts its own
// executable again with an argument that main() catches before any test runs. The last test swaps
// in a message handler to see when held messages are passed on.
Q_DECLARE_METATYPE(WindowSystemStart::Message)
Q_LOGGING_CATEGORY(lcXcb, "qt.qpa.xcb")

namespace {
// The blank line matters: the fallback row expects the text before it and nothing of the plugin
// list after it.
const QString noPlugin = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: offscreen, xcb.");
}

class TestWindowSystemStart : public QObject
{
    Q_OBJECT
private slots:
    void failureLine_data();
    void failureLine();
    void fatalMessageEndsWithOneLineAndStatusOne();
    void heldMessagesArePassedOnInOrder();
};

void TestWindowSystemStart::failureLine_data()
{
    QTest::addColumn<QList<Message>>("held");
    QTest::addColumn<QString>("line");

    // This warning is held in each row but only says that the plugin failed, so a more specific
    // warning has to win over it.
    const Message pluginWarning{QtWarningMsg, "qt.qpa.plugin",
                                "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."};
    // The held text ends in a space, which the expected line no longer has.
    QTest::newRow("no X display")
        << QList<Message>{{QtWarningMsg, "qt.qpa.xcb", "could not connect to display "}, pluginWarning}
        << "brevia: cannot open a window: could not connect to display";
    // Qt's Wayland plugin says it without a category.
    QTest::newRow("no Wayland compositor")
        << QList<Message>{{QtDebugMsg, "qt.qpa.wayland", "a debug line is no reason"},
                          {QtWarningMsg, "", "Failed to create wl_display (No such file or directory)"},
                          pluginWarning}
        << "brevia: cannot open a window: Failed to create wl_display (No such file or directory)";
    // With no better reason held, the line falls back to the first paragraph of the fatal message.
    QTest::newRow("only the plugin loader's warning")
        << QList<Message>{pluginWarning}
        << "brevia: cannot open a window: This application failed to start because no Qt platform plugin "
           "could be initialized. Reinstalling the application may fix this problem.";
}

void TestWindowSystemStart::failureLine()
{
    QFETCH(QList<Message>, held);
    QFETCH(QString, line);
    QCOMPARE(WindowSystemStart::failureLine(held, noPlugin), line);
}

void TestWindowSystemStart::fatalMessageEndsWithOneLineAndStatusOne()
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({"--child-fatal"});
    child.start();
    QVERIFY(child.waitForFinished(30000));
    // qFatal() normally aborts, which QProcess would report as a crash; a normal exit with status
    // 1 shows that the process was ended in another way.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    // Compared as a whole, so neither the fatal text nor any other message may reach standard
    // error beside the line.
    QCOMPARE(child.readAllStandardError(), QByteArray("brevia: cannot open a window: could not connect to display\n"));
}

void TestWindowSystemStart::heldMessagesArePassedOnInOrder()
{
    // A message handler is a plain function pointer, so the lambda cannot capture; a static list
    // is reachable without that.
    static QStringList seen;
    seen.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context,
                                                                const QString &text) {
        seen << QStringLiteral("%1: %2").arg(QLatin1String(context.category), text);
    });
    {
        WindowSystemStart start;
        qWarning("first");
        qCritical("second");
        // Nothing may come through while the object lives; leaving the block destroys it and
        // releases the messages to the handler installed above.
        QVERIFY(seen.isEmpty());
    }
    // Put back only after the block, or the released messages would go to the earlier handler and
    // miss the list.
    qInstallMessageHandler(previous);
    QCOMPARE(seen, (QStringList{"default: first", "default: second"}));
}

int main(int argc, char *argv[])
{
    // Handled before qExec(), which would otherwise try to read the argument as one of its own.
    if (argc == 2 && qstrcmp(argv[1], "--child-fatal") == 0) {
        WindowSystemStart start;
        qCWarning(lcXcb, "could not connect to display");
        qFatal("%s", qPrintable(noPlugin));
    }
    QCoreApplication app(argc, argv);
    TestWindowSystemStart test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_system_start.moc"
