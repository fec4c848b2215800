#pragma once

namespace cvn {

// The six parts of a spherical triangle, in degrees, that the triangle solver
// works on: a caller writes the three parts it knows, runs the solver and
// reads the three found from the same fields. Vertex C is the north pole,
// side b the start's colatitude, side a the other point's, side c the arc
// between them; alpha is the course at the start, gamma the longitude
// difference to the other point.
//
// The application object holds one, for its callers on the simulating
// thread, and is not itself one to hand on (Corvane::workSet). Work that runs
// on other threads at the same time (the hot zones) solves on a work set of
// its own, so that no two computations ever share one.
struct TriangleWorkSet {
    double sidea = 0;
    double sideb = 0;
    double sidec = 0;
    double alpha = 0;
    double beta = 0;
    double gamma = 0;
};

}  // namespace cvn
