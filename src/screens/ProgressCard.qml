// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Brevia

// A card of the progress screen: a rounded box with a soft shadow around
// whatever it is given, inset by the padding.
Item {
    id: card

    default property alias content: body.data
    property real padding: 16
    property color fill: "#FFFFFF"

    implicitHeight: body.childrenRect.height + 2 * padding

    SoftShadow {
        color: "#33000000"
        offsetY: 2
        blurRadius: 4
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: card.fill
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
