// Section drawings as plain data: the dimension text form.
#include "balance_wall/wall_geometry.h"

#include "common/numtext.h"

namespace wall {

std::string DimensionText(float metres) {
  const float mm = metres * 1000.0f;
  return common::PrintNum(mm, common::Prec::Single);
}

}  // namespace wall
