import QtQuick
import QtQuick.Controls

// A button of an AppDialog's button row. Enter and Space both press it when it
// has the focus, as on every other control; the label reads as written, not in
// capitals.
Button {
    id: control

    flat: true
    font.capitalization: Font.MixedCase

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    Accessible.name: text
    Accessible.onPressAction: control.clicked()
}
