// The page every culvert sheet lays out, on the window and on the printer: the margins by
// the number of cells, and the culvert's own outline and dimension-chain styles for the
// frame's geometry routines (walls are the frame's columns, slabs its beams).
#pragma once
#include "frame/drawings/geometry.h"

namespace culvert::drawings {

using frame::drawings::ChainStyle;
using frame::drawings::Fields;
using frame::drawings::Frame;
using frame::drawings::OutlineStyle;
using frame::drawings::Real;
using frame::drawings::TargetStyle;

// WF and HF (the axis frame's width and height), then the margins by the number of walls P:
// one cell DX = 0.47·WF, DY = 0.2·HF; two cells DX = 0.35·WF, DY = 0.4·HF; more cells
// DX = 0.35·WF, DY = 0.75·HF.
void PageExtents(const Frame& f, Fields& w);

// The outline: blue members where they are thicker than 0.001 (the printer takes every wall
// whose thickness is not 0), node numbers of the walls after the first 3 cells left of them.
inline constexpr OutlineStyle kWindowOutline{false, true, 3.0, false};
inline constexpr OutlineStyle kPrinterOutline{true, true, 3.0, true};

// The chains: millimetres through " #####0", extension lines 0.55·DY below the ground, only
// the cells' height written, the widths 1.5 lines (window) or half a line (printer) above
// their chain.
inline constexpr ChainStyle kWindowChains{" #####0", 0.55, 2, 1.5, 2};
inline constexpr ChainStyle kPrinterChains{" #####0", 0.55, 2, 0.5, 2};

// A culvert whose cells have no width or height cannot be drawn to scale.
inline constexpr char kZeroExtentMessage[] = "箱涵的总宽度或总高度为零，不能按比例绘图。";
// Nor one whose widths or heights are too large to write in millimetres.
inline constexpr char kTooLargeMessage[] = "箱涵的孔宽或孔高数值过大，不能按比例绘图。";

// Line width of the outline: 3 on the window, 4 on the printer; the printer's A4 page.
inline constexpr TargetStyle kWindowStyle{draw::Target::Window, 3, kWindowOutline,
                                          kWindowChains, {}, kZeroExtentMessage,
                                          kTooLargeMessage};
inline constexpr TargetStyle kPrinterStyle{draw::Target::Printer, 4, kPrinterOutline,
                                           kPrinterChains, draw::kA4Portrait, kZeroExtentMessage,
                                           kTooLargeMessage};

}  // namespace culvert::drawings
