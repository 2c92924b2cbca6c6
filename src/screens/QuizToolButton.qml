import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevia

// An icon button of the quiz's top bar. Screen readers get the plain label; the
// tooltip adds the key that does the same.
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
        text: control.keyHint.length > 0 ? control.label + " (" + control.keyHint + ")" : control.label
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.ignored: !visible
    Accessible.onPressAction: control.clicked()
}
