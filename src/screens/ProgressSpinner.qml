// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// A section of the progress screen while it loads: a centred spinner.
Item {
    id: spinner

    implicitHeight: 96

    BusyIndicator {
        anchors.centerIn: parent
        running: spinner.visible
        Material.accent: PaletteColors.blue
    }
}
