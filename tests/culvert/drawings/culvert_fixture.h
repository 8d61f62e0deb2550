// Culverts for the drawing tests: the one-cell culvert of the worked examples and a
// three-cell one, loaded through the load tables and computed, and bare culverts whose loads
// or results a test writes itself.
#pragma once
#include <vector>

#include "culvert/model.h"
#include "tests/culvert/culvert_builder.h"

namespace culverttest {

// One cell 4 m wide, 3 m high, slabs 0.3 (top) and 0.4 (bottom), walls 0.45 thick: the top
// slab under a uniform load and a point load, the bottom slab pushed up, earth pressure on
// both walls.
TestCulvert OneCell();
// Three cells 4, 5 and 4 m wide, 3 m high: loads of both signs on every slab and wall, one
// cell without a distributed load on its top slab.
TestCulvert ThreeCells();
// Four cells 4, 2.5, 5 and 4 m wide, 3.2 m high, loads of both signs on the slabs and the outer
// walls (the screenshot tools' awkward culvert).
TestCulvert FourCells();

// ThreeCells without its top slab and with its third wall left out (thickness 0): the box
// stands on its second wall alone, the edge walls free.
TestCulvert OpenThreeCells();

// The project of the test culvert, computed (a failed test when the analysis refuses it).
culvert::Project Computed(const TestCulvert& c);

// A culvert of the given cells (one wall more), 3 m high, as the input walk leaves it without
// loads; the result tables sized and 0 and Rounds 1: a test writes loads or results itself.
culvert::Project Bare(std::vector<double> spans, double height = 3);

}  // namespace culverttest
