// Lotus leaves, flowers and buds, shared by the start page's lotus and the
// scene's five lotus pictures. All drawing is antialiased QPainter work.
#pragma once

#include <QPainter>
#include <QPointF>

namespace picgen {

// A round lotus leaf floating on the water, seen at a slant, so that it
// shows as an ellipse with semi-axes rx, ry, turned by angle degrees.
void drawLotusLeaf(QPainter &p, QPointF centre, double rx, double ry, double angle = 0.0,
                   int seed = 1);

// An open lotus flower standing on the point 'base' (where the stalk
// meets it), width w and height h, with its yellow heart.
void drawLotusFlower(QPainter &p, QPointF base, double w, double h);

// A closed pink bud standing on 'base', height h, leaning by tilt degrees.
void drawLotusBud(QPainter &p, QPointF base, double h, double tilt = 0.0);

// A green stalk from 'from' to 'to', bowed sideways by 'bow' pixels.
void drawStalk(QPainter &p, QPointF from, QPointF to, double width, double bow = 0.0);

} // namespace picgen
