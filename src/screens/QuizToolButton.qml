import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// An icon button of a top bar. Its tooltip is its label; screen readers also
// hear the key that does the same.
ToolButton {
    id: control

    required property string iconName
    required property string label
    property string keyHint
    property color iconColor: Material.foreground
    property int iconSize: 24

    // The screen keeps the focus, so its keys work whatever was clicked last.
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    contentItem: Text {
        text: control.iconName
        font.family: "Material Icons"
        font.pixelSize: control.iconSize
        color: control.iconColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    AppToolTip {
        visible: control.hovered
        delay: 500
        text: control.label
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: keyHint.length > 0 ? "Key: " + keyHint : ""
    Accessible.ignored: !visible
    Accessible.onPressAction: control.clicked()
}
