// Section drawings as plain data: the dimension text form and the refusal of a drawing that
// cannot be built with finite numbers.
#include "wall/wall_geometry.h"

#include <cmath>

#include "common/numtext.h"
#include "wall/wall_draw_list.h"

namespace wall {

std::string DimensionText(float metres) {
  const float mm = metres * 1000.0f;
  return common::PrintNum(mm, common::Prec::Single);
}

void RefuseUnlessFinite(const DrawList& list, std::initializer_list<NamedValue> inputs,
                        WallDrawing* out) {
  if (!list.DimensionOverflow() && draw::AllFinite(out->steps)) return;
  const NamedValue* worst = nullptr;
  for (const NamedValue& v : inputs) {
    if (worst && std::isnan(worst->value)) break;
    if (!worst || std::isnan(v.value) || std::fabs(v.value) > std::fabs(worst->value)) worst = &v;
  }
  out->ok = false;
  out->steps.clear();
  out->outline.clear();
  out->message = "尺寸数值过大，无法绘制成果图";
  if (worst)
    out->message += std::string("：") + worst->name + " = " +
                    common::TextNum(worst->value, common::Prec::Single);
}

}  // namespace wall
