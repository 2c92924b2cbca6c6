import Qt5Compat.GraphicalEffects

// A box shadow under a rounded box that fills the parent: moved by the offsets,
// grown by the spread and blurred over the blur radius. RectangularGlow with glow
// and corner radius both equal to the blur radius fades from about 1 % to 98 %
// across 2.4 blur radii centred on the box's edge, close to a Gaussian of sigma
// 0.58 × blur radius; a larger corner radius widens that band, so the box's own
// radius is left to the blur, which rounds the corners about as much.
RectangularGlow {
    property real offsetX: 0
    property real offsetY: 0
    property real blurRadius: 0
    property real spreadRadius: 0

    x: offsetX - spreadRadius
    y: offsetY - spreadRadius
    width: parent.width + 2 * spreadRadius
    height: parent.height + 2 * spreadRadius
    glowRadius: blurRadius
    cornerRadius: blurRadius
    spread: 0
}
