// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_shortcuts.h"

#include <QCoreApplication>

namespace KeyboardShortcuts {

const QList<Shortcut> &all()
{
    // Marked for the catalogues, which translate each text under `context`.
    const auto utf8 = [](const char *text) { return QString::fromUtf8(text); };
    static const QList<Shortcut> shortcuts = {
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Courses")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "arrows, Enter or Space")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "move over the subject cards, open one"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Courses")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Menu or Shift+F10")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts",
                                "the card's menu: export its questions; rename or remove an imported set"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Courses")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Tab, then Enter or Space")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "go to \"Start Random Quiz\", press it"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Courses")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Tab to the menu button, then Enter or Space")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "open the drawer"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Courses")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "R")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "start the review of the questions due, while its card shows"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Drawer")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Up, Down, Enter or Space")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "move over the items, choose one"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Drawer")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Escape")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "close it; the keys go back to the subject cards"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Quiz")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "1–4")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "choose the shown options, top to bottom"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Quiz")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "5, 6")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts",
                                "choose the fifth or sixth option, in an imported set's question that has them"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Quiz")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Enter or Space")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "the button under the options (Skip, Next, Finish, Try Again)"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Quiz")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "H")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "show the answer"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Quiz")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Escape")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "leave the quiz (it is saved and resumes next time)"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Progress")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "F5, Escape")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "refresh, go back"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Settings")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Tab, Enter or Space")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "go to a setting, change it"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Settings")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Left, Right")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "make the text smaller, larger"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Settings")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Escape")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "go back"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Dialogs")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Tab, Enter or Space")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "go to a button, press it"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Dialogs")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Escape")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "close the dialog (the quiz's result excepted)"))},
        {utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "Anywhere")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "F1")),
         utf8(QT_TRANSLATE_NOOP("KeyboardShortcuts", "show these keys"))},
    };
    return shortcuts;
}

} // namespace KeyboardShortcuts
