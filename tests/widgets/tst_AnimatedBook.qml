// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Brevia
import BreviaTest

TestCase {
    id: testCase
    name: "AnimatedBook"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: fixture
        AnimatedBook {}
    }

    function init() {
        failOnWarning(QuickProbe.failingWarning)
    }

    function test_sizesFollowSize_data() {
        return [
            { tag: "200", size: 200 },
            { tag: "120", size: 120 },
        ]
    }

    function test_sizesFollowSize(data) {
        const book = createTemporaryObject(fixture, testCase, { size: data.size })
        compare(book.implicitWidth, data.size)
        compare(book.implicitHeight, data.size * 0.75)
        verify(book.clip)
        compare(findChild(book, "frontCover").width, data.size * 0.8)
        compare(findChild(book, "page").height, data.size * 0.7)
        compare(book.bookState.size, data.size)
    }

    function test_loopRunsOnceShown() {
        const book = createTemporaryObject(fixture, testCase)
        tryVerify(() => book.bookState.t > 0)
    }

    // The page's far edge, turned over, lies to the right of its hinge.
    function test_layersFollowTheState() {
        const book = createTemporaryObject(fixture, testCase)
        book.bookState.holdAt(0.5)
        const page = findChild(book, "page")
        const farEdge = page.mapToItem(book, 0, page.height / 2)
        fuzzyCompare(farEdge.x, 180 + 160, 0.5)
        const cover = findChild(book, "frontCover")
        const coverEdge = cover.mapToItem(book, cover.width, cover.height / 2)
        const theta = 60 * 0.01745329277777778
        fuzzyCompare(coverEdge.x, 20 + 160 * Math.cos(theta) / (1 - 0.16 * Math.sin(theta)), 0.5)
    }

    function test_coloursComeFromTheTheme() {
        const book = createTemporaryObject(fixture, testCase)
        verify(Qt.colorEqual(book.primary, "#2196F3"))
        verify(Qt.colorEqual(book.darkenedPrimary, "#0C7CD5"))
    }
}
