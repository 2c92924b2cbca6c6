import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    title: "Brevia"
    width: 1024
    height: 720
    minimumWidth: 480
    minimumHeight: 560
    visible: true

    Material.theme: Material.Light
    Material.primary: "#2196F3"
    Material.accent: "#448AFF"

    StackView {
        id: stack
        anchors.fill: parent
    }
}
