// The texts of the beam and column load forms that differ between the programs that use
// them: the frame program's right beam and lower column, the culvert's slab and side wall.
#pragma once
#include <QString>

namespace frame {

struct LoadFormTexts {
  QString program;       // "frame", "culvert"
  // Form8, the right-beam (slab) table.
  QString beamCaption;   // window caption
  QString beamFrame;     // caption of the frame around the boxes
  QString beamNote;      // note below the boxes
  QString beamTitle;     // title label, %1 = node number
  // Form7, the lower-column (side-wall) table.
  QString columnCaption;
  QString columnFrame;
  QString columnNote;    // empty: no note
  QString columnTitle;   // %1 = node number
};

// The row of a program ("frame" or "culvert"); an unknown name gives the frame's row.
const LoadFormTexts& LoadTexts(const QString& program);

}  // namespace frame
