// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Window
import QtTest
import Brevia
import BreviaTest

// The soft shadow as drawn: where it starts, how it fades and how far it
// reaches, for boxes of different sizes, blur radii, spreads and offsets, at
// every scale the window is drawn at.
TestCase {
    id: testCase
    name: "SoftShadow"
    width: 320
    height: 240
    visible: true
    when: windowShown

    Component {
        id: scene
        Rectangle {
            property alias box: box
            property alias shadow: shadow
            width: 320
            height: 240
            color: "#FFFFFF"
            Item {
                id: box
                SoftShadow {
                    id: shadow
                    color: "#FF0000"
                }
            }
        }
    }

    function init() {
        failOnWarning(QuickProbe.failingWarning)
    }

    function smoothstep(edge, x) {
        const t = Math.max(0, Math.min(1, x / edge))
        return t * t * (3 - 2 * t)
    }

    // The shadow's opacity at (cx, cy) in units, as the glow it replaced drew
    // it: the shadow's rectangle is the box grown by the spread and 2 blur
    // radii, moved by the offsets; across its outer 3 blur radii the product
    // of a smoothstep across each axis, squared.
    function expectedOpacity(data, cx, cy) {
        const reach = data.spread + 2 * data.blur
        const left = data.x + data.offsetX - reach
        const top = data.y + data.offsetY - reach
        const right = data.x + data.width + data.offsetX + reach
        const bottom = data.y + data.height + data.offsetY + reach
        if (cx < left || cx > right || cy < top || cy > bottom)
            return 0
        const ramp = 3 * data.blur
        const across = smoothstep(ramp, Math.min(cx - left, right - cx)) * smoothstep(ramp, Math.min(cy - top, bottom - cy))
        return across * across
    }

    function test_fade_data() {
        return [
            { tag: "card", x: 100, y: 60, width: 100, height: 60, blur: 8, spread: 0, offsetX: 0, offsetY: 4 },
            { tag: "ground", x: 80, y: 40, width: 160, height: 150, blur: 10, spread: 2, offsetX: 0, offsetY: 6 },
            { tag: "small page", x: 140, y: 100, width: 24, height: 20, blur: 3, spread: 1, offsetX: -2, offsetY: 2 },
        ]
    }

    function test_fade(data) {
        const item = createTemporaryObject(scene, testCase)
        verify(item)
        item.box.x = data.x
        item.box.y = data.y
        item.box.width = data.width
        item.box.height = data.height
        item.shadow.blurRadius = data.blur
        item.shadow.spreadRadius = data.spread
        item.shadow.offsetX = data.offsetX
        item.shadow.offsetY = data.offsetY
        tryCompare(item.shadow, "status", Image.Ready)
        waitForRendering(item)

        const reach = data.spread + 2 * data.blur
        const midX = Math.floor(data.x + data.width / 2 + data.offsetX)
        const midY = Math.floor(data.y + data.height / 2 + data.offsetY)
        const points = [
            [midX, midY],                                             // under the box: full colour
            [data.x + data.offsetX - reach - 2, midY],                // beyond its reach: nothing
            [data.x + data.width + data.offsetX + reach + 1, midY],
            [midX, data.y + data.offsetY - reach - 2],
            [data.x + data.offsetX, midY],                            // the box's edges
            [data.x + data.width + data.offsetX - 1, midY],
            [midX, data.y + data.offsetY],
            [midX, data.y + data.height + data.offsetY - 1],
            [data.x + data.offsetX - data.blur, data.y + data.offsetY - data.blur], // the corners
            [data.x + data.width + data.offsetX + data.blur - 1, data.y + data.height + data.offsetY + data.blur - 1],
        ]
        // The grab is in device pixels: at a scale s (QT_SCALE_FACTOR, run at
        // 1, 1.5 and 2 by CTest) the shadow is the same, drawn with s pixels a
        // unit. A box at a fractional device position is drawn up to half a
        // pixel off, so the expected value is the range over that half pixel.
        const scale = QuickProbe.grabWindow(item.Window.window)
        fuzzyCompare(scale, item.Screen.devicePixelRatio, 1e-6)
        const origin = item.mapToItem(null, 0, 0)
        const half = 0.5 / scale
        for (const [px, py] of points) {
            const dx = Math.floor((px + 0.5) * scale)
            const dy = Math.floor((py + 0.5) * scale)
            const cx = (dx + 0.5) / scale, cy = (dy + 0.5) / scale
            const around = [[0, 0], [-half, 0], [half, 0], [0, -half], [0, half], [-half, -half], [half, half], [-half, half], [half, -half]]
                    .map(([ox, oy]) => expectedOpacity(data, cx + ox, cy + oy))
            const seen = 1 - QuickProbe.pixel(Math.round(origin.x * scale) + dx, Math.round(origin.y * scale) + dy).g
            const low = Math.min(...around) - 2.5 / 255
            const high = Math.max(...around) + 2.5 / 255
            verify(seen >= low && seen <= high, "opacity at " + px + ", " + py + " (device " + dx + ", " + dy
                   + ") is " + seen.toFixed(3) + ", not " + expectedOpacity(data, cx, cy).toFixed(3))
        }
    }
}
