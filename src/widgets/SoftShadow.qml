// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Window
import Brevia

// A box shadow under a rounded box that fills the parent: moved by the offsets,
// grown by the spread and blurred over the blur radius b. It reaches 2b beyond
// the grown box and fades in over its outer 3b, from about 1 % to 98 % across
// 2.4 b centred near the box's edge, close to a Gaussian of sigma 0.58 b; the
// fade rounds the corners about as much as the box's own radius, which is left
// to the blur. One small nine-patch per colour and radius (ShadowImages) serves
// a box of any size of at least 2b by 2b.
BorderImage {
    property real offsetX: 0
    property real offsetY: 0
    property real blurRadius: 0
    property real spreadRadius: 0
    property color color: "black"

    readonly property real reach: spreadRadius + 2 * blurRadius
    readonly property int ramp: ShadowImages.border(blurRadius)

    x: offsetX - reach
    y: offsetY - reach
    width: parent.width + 2 * reach
    height: parent.height + 2 * reach
    border.left: ramp
    border.right: ramp
    border.top: ramp
    border.bottom: ramp
    // Drawn at the screen's pixel density: Qt Quick reads an image:// image at
    // that density, so one drawn at 1 broke apart at a scale of 2.
    source: ShadowImages.source(color, blurRadius, Screen.devicePixelRatio)
    // The ramps change by a level or two per pixel, so the nearest pixel draws
    // them as well as filtering does (at most 2 of 255 apart on a card at a
    // fractional position), and a software-drawn window scales them for a
    // fraction of the time while the cards grow in.
    smooth: false
}
