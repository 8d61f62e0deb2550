// The titles of the programs' message and input boxes, and the messages several programs
// share, each defined once (UTF-8).
#pragma once

namespace common {

inline constexpr char kErrorTitle[] = "出错窗口";   // errors and refusals
inline constexpr char kInfoTitle[] = "提示框";      // information
inline constexpr char kInputTitle[] = "输入框";     // one-line input prompts
inline constexpr char kCheckTitle[] = "校对框";     // input prompts of a check walk
inline constexpr char kAskTitle[] = "询问框";       // yes/no questions
inline constexpr char kChoiceTitle[] = "选择框";    // yes/no choices

// A command that needs an open project, refused without one.
inline constexpr char kNotOpened[] = "文件未打开或其它错误，退出后纠正";
// The results guard of the frame and culvert programs.
inline constexpr char kNotComputed[] = "文件未运行，或其它错误。";
// The results guard of Ostrake, Quarnel and Pellisk.
inline constexpr char kNotRun[] = "文件未运行或其它错误，退出后纠正";

// An answer that should be a number and is not (said, then asked again).
inline constexpr char kNotANumber[] = "输入的不是数，请重新输入。";
// Said once when the engineer cancels a prompt or dialog of an input or check walk: the walk
// ends and the project, its results and its file stay as they were before it.
inline constexpr char kWalkCancelled[] = "已取消，本次输入或校对的资料均未保留。";
// Added to a refused save: nothing is lost, the project can be written somewhere else.
inline constexpr char kStillInMemory[] = "资料仍在内存中，可用“另存为”保存到别处。";

}  // namespace common
