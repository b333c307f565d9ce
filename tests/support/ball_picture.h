#pragma once

// The pictures of the ball, told and checked from the vertex table alone.

#include "image.h"
#include "promises.h"
#include "segments.h"

#include "canvas/vertex_table.h"

#include <optional>
#include <string>

// The program's vertex table, filled once.
const VertexTable& BallVertices();

// What a captured picture of the ball shows, told from the picture and the
// vertex table alone: the draw mode and the turn that fits it best.
struct PictureFit
{
    promised::DrawMode drawMode;
    int turn;
};

// Nothing when the picture is none of the four, as before the first frame
// or while the window is still being placed.
std::optional<PictureFit> IdentifyPicture(const Image& image, const VertexTable& table);

// For messages: "the points", say, or "no picture of the ball".
std::string WhatItShows(const std::optional<PictureFit>& fit);

// The share of the picture's lit pixels that lie within 1.5 pixels of the
// segments at the given turn.
double ShareOfLitPixelsOn(const Image& image, const VertexTable& table, const std::vector<Segment>& segments,
                          int turnDegrees);

// How the picture compares with the reference render of the quads at the
// given turn, depth-tested or drawn in table order.
struct QuadsComparison
{
    double coveredAndLit;     // of the pixels the reference covers
    int litWhereNothingIs;    // pixels lit more than a pixel away from any quad
    double likeNearestQuad;   // of the pixels well inside a quad, those in its colour
    double likeLastDrawnQuad; // the same, had the quads been drawn without a depth test
};
QuadsComparison CompareWithQuads(const Image& image, const VertexTable& table, int turnDegrees);
