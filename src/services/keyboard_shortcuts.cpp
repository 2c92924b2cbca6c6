// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_shortcuts.h"

namespace KeyboardShortcuts {

const QList<Shortcut> &all()
{
    static const QList<Shortcut> shortcuts = {
        {QStringLiteral("Courses"), QStringLiteral("arrows, Enter or Space"),
         QStringLiteral("move over the subject cards, open one")},
        {QStringLiteral("Courses"), QStringLiteral("Menu or Shift+F10"),
         QStringLiteral("the card's menu: export its questions; rename or remove an imported set")},
        {QStringLiteral("Courses"), QStringLiteral("Tab, then Enter or Space"),
         QStringLiteral("go to \"Start Random Quiz\", press it")},
        {QStringLiteral("Courses"), QStringLiteral("Tab to the menu button, then Enter or Space"),
         QStringLiteral("open the drawer")},
        {QStringLiteral("Courses"), QStringLiteral("R"),
         QStringLiteral("start the review of the questions due, while its card shows")},
        {QStringLiteral("Drawer"), QStringLiteral("Up, Down, Enter or Space"),
         QStringLiteral("move over the items, choose one")},
        {QStringLiteral("Drawer"), QStringLiteral("Escape"),
         QStringLiteral("close it; the keys go back to the subject cards")},
        {QStringLiteral("Quiz"), QStringLiteral("1–4"), QStringLiteral("choose the shown options, top to bottom")},
        {QStringLiteral("Quiz"), QStringLiteral("5, 6"),
         QStringLiteral("choose the fifth or sixth option, in an imported set's question that has them")},
        {QStringLiteral("Quiz"), QStringLiteral("Enter or Space"),
         QStringLiteral("the button under the options (Skip, Next, Finish, Try Again)")},
        {QStringLiteral("Quiz"), QStringLiteral("H"), QStringLiteral("show the answer")},
        {QStringLiteral("Quiz"), QStringLiteral("Escape"),
         QStringLiteral("leave the quiz (it is saved and resumes next time)")},
        {QStringLiteral("Progress"), QStringLiteral("F5, Escape"), QStringLiteral("refresh, go back")},
        {QStringLiteral("Settings"), QStringLiteral("Tab, Enter or Space"),
         QStringLiteral("go to a setting, change it")},
        {QStringLiteral("Settings"), QStringLiteral("Left, Right"), QStringLiteral("make the text smaller, larger")},
        {QStringLiteral("Settings"), QStringLiteral("Escape"), QStringLiteral("go back")},
        {QStringLiteral("Dialogs"), QStringLiteral("Tab, Enter or Space"),
         QStringLiteral("go to a button, press it")},
        {QStringLiteral("Dialogs"), QStringLiteral("Escape"),
         QStringLiteral("close the dialog (the quiz's result excepted)")},
        {QStringLiteral("Anywhere"), QStringLiteral("F1"), QStringLiteral("show these keys")},
    };
    return shortcuts;
}

} // namespace KeyboardShortcuts
