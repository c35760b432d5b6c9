// Lotus leaves, flowers and buds, shared by the start page's lotus and the
// scene's five lotus pictures. They are drawn with hard pixel edges in a
// few flat tones, each part outlined, so that they read at their own size
// on the page's green: a leaf has a dark rim, a lit side, a shaded near lip
// and veins running out from its centre; a flower's petals each have their
// own outline over pale, pink and deep bands.
#pragma once

#include "canvas.h"

#include <QPointF>

namespace picgen {

// A round lotus leaf floating on the water, seen at a slant, so that it
// shows as an ellipse with semi-axes rx, ry, turned by angle degrees.
void drawLotusLeaf(Canvas &canvas, QPointF centre, double rx, double ry, double angle = 0.0,
                   int seed = 1);

// An open lotus flower standing on the point 'base' (where the stalk
// meets it), width w and height h, with its yellow heart.
void drawLotusFlower(Canvas &canvas, QPointF base, double w, double h);

// A closed pink bud standing on 'base', height h, leaning by tilt degrees.
void drawLotusBud(Canvas &canvas, QPointF base, double h, double tilt = 0.0);

// A green stalk from 'from' to 'to', bowed sideways by 'bow' pixels,
// 'width' pixels wide (1 to 3).
void drawStalk(Canvas &canvas, QPointF from, QPointF to, int width, double bow = 0.0);

} // namespace picgen
