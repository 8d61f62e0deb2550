// The frame the benchmarks compute: n × n nodes, spans of 6 m, storeys of 3.6 m, 2 t/m on
// every beam and a side load of 0.5 t/m on the left column line.
#pragma once
#include "frame/model.h"

namespace benchframe {

frame::Project Square(int n);

}  // namespace benchframe
